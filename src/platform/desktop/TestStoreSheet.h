#pragma once

#include "host/scene/Handle.h"

#include <functional>
#include <string>

namespace brumbix {

namespace host {
class GameObject;
class Text;
class World;
} // namespace host

// What the test store shows in a window when it asks the player about a payment: a sheet above every
// window with the product's name and price and Buy and Cancel buttons.
class TestStoreSheet final {
public:
    static constexpr int kSortingOrder = 32100;
    static constexpr const char* kObjectName = "TestStoreSheet";
    static constexpr const char* kTitle = "Test store";

    explicit TestStoreSheet(host::World& world) : m_World(world) {}
    ~TestStoreSheet();
    TestStoreSheet(const TestStoreSheet&) = delete;
    TestStoreSheet& operator=(const TestStoreSheet&) = delete;

    // Shows the sheet for one product; the sheet hides itself before either answer runs.
    void Show(const std::string& name, const std::string& price, std::function<void()> onBuy,
              std::function<void()> onCancel);
    void Hide();
    bool IsShown() const;

private:
    void Build();
    void Answer(bool buy);

    host::World& m_World;
    host::Handle<host::GameObject> m_Sheet;
    host::Handle<host::Text> m_Name;
    host::Handle<host::Text> m_Price;
    std::function<void()> m_OnBuy;
    std::function<void()> m_OnCancel;
};

} // namespace brumbix
