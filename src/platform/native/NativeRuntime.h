#pragma once

#include "platform/native/RuntimePlatform.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

class IAdvertSdk;
class IAnalyticsSdk;
class IAttributionSdk;
class INativeActivity;

// A native class the game can open by name, with its static methods that answer an activity.
class NativeClass {
public:
    using StaticMethod = std::function<INativeActivity*()>;

    explicit NativeClass(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    void AddStaticMethod(std::string name, StaticMethod method);
    // Throws std::runtime_error when the class has no such method.
    INativeActivity* CallStatic(std::string_view method) const;

private:
    std::string m_Name;
    std::map<std::string, StaticMethod, std::less<>> m_StaticMethods;
};

// What the host's native layer offers the game: the platform it runs on, its classes by name and the
// outside SDKs (advert network, analytics, attribution). A native side registers itself here and
// withdraws before it goes; nothing here owns what it names.
class NativeRuntime final {
public:
    NativeRuntime() = delete;

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    static void RegisterClass(NativeClass nativeClass);
    static void UnregisterClass(std::string_view name);
    // A copy of the class, or none when no class has that name.
    static std::optional<NativeClass> FindClass(std::string_view name);

    static IAdvertSdk* AdvertSdk();
    static void SetAdvertSdk(IAdvertSdk* sdk);
    static IAnalyticsSdk* AnalyticsSdk();
    static void SetAnalyticsSdk(IAnalyticsSdk* sdk);
    static IAttributionSdk* AttributionSdk();
    static void SetAttributionSdk(IAttributionSdk* sdk);

    // Forgets every class and SDK and goes back to Android (tests).
    static void Reset();

private:
    struct State;
    static State& Get();
};

} // namespace brumbix
