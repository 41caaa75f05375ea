/*
 * Runs the game flow in tests without real windows, logins or saved models. FlowFixture installs
 * one FakeSeams object as both the window and the game seam, feeds the tables from the content
 * folder and puts recording models in place of the real ones. A test sets the fake's fields,
 * drives procedures or scenes, then reads what the fake and the models recorded. SetUp has to keep
 * its order: seams and text source first, then tables, then model registration and initialisation.
 * TearDown takes the seams out again before the base fixture goes.
 */
#pragma once

#include "framework/core/json/JsonData.h"
#include "framework/core/model/ModelBase.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/flow/seam/FlowGame.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/table/DefineTable.h"
#include "platform/facade/PlatformManager.h"
#include "support/FrameworkFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {

// Answers the flow's window and game questions from plain fields and records what it asked for.
class FakeSeams final : public IWindowSeams, public IFlowGame {
public:
    struct Opened {
        std::string Name;
        std::function<void()> OnShown;
    };

    // The window counts as shown before its callback runs, so a callback that asks IsUIShow gets
    // true. With showAtOnce off the callback is just kept in opened, and the test runs it later to
    // play the moment the window appears. The parameter is called rather than the stored copy,
    // because a callback that opens another window can make the vector move its elements.
    void OpenWindow(std::string_view name, std::function<void()> onShown) override {
        opened.push_back({std::string(name), onShown});
        shown[std::string(name)] = true;
        if (showAtOnce && onShown) {
            onShown();
        }
    }
    void CloseWindow(std::string_view name) override { shown[std::string(name)] = false; }
    // A lookup with find leaves the map as it was; a window that was not opened simply reads as
    // not shown.
    bool IsUIShow(std::string_view name) const override {
        const auto it = shown.find(std::string(name));
        return it != shown.end() && it->second;
    }
    bool IsShowPop() const override { return showPop; }
    void CloseLayer(int layerType) override { closedLayers.push_back(layerType); }
    // Done runs before this returns, so preloading costs no frame in tests.
    void PreloadWindow(std::string_view name, std::function<void()> done) override {
        preloaded.emplace_back(name);
        done();
    }
    // The dialog's OK handler is kept, not run. A test presses OK by calling dialogOk, and a later
    // dialog replaces the handler.
    void WarnWithOkOnlyWithoutClose(int, int, std::function<void()> onOk) override {
        ++dialogs;
        dialogOk = std::move(onOk);
    }
    void ShowToast(std::string_view) override {}
    void WarnWithOkAndCancel(const std::string&, std::function<void()>) override {}
    void WarnWithOkOnly(const std::string&, std::function<void()>) override {}
    void WarnDiamondNotEnough() override {}
    void ShowGetItem(std::int32_t, std::uint64_t, std::function<void()>) override {}

    // The reply arrives inside the call, so code after SDKLogin already sees the result. Set
    // loginReply before the login starts.
    void SDKLogin(std::function<void(const std::string&)> callback) override {
        ++logins;
        callback(loginReply);
    }
    void LogEvent(FlowAnalytics kind, std::string_view) override { analytics.push_back(kind); }
    int AccountCount() override { return accounts; }
    bool HasLimitTimeGift() override { return limitGift; }
    bool IsGuideFinish() override { return guideFinished; }
    bool HasGuideStep() override { return guideStep; }
    int GetTotalLevel(int) override { return 42; }
    // Gives one made-up system per role, so role 2 yields {201}.
    std::vector<int> GetSystemIdsByRoleId(int roleId) override { return {roleId * 100 + 1}; }
    bool OffLineControlLive() override { return offLineLive; }
    // After this check OffLineControlLive answers true, so the flow can tell that the check was
    // already made; the counter shows whether it was made twice.
    void OffLineTakeAndCheck() override {
        offLineLive = true;
        ++offLineChecks;
    }
    bool OffLineGetReward() override { return offLineReward; }
    void EveryDayEnter() override { ++everyDayEntered; }
    bool EveryDayGetReward() override { return everyDayReward; }
    std::string HumanLoggerSnapshot(int) override { return {}; }

    // Counts openings, not open windows: closing one does not lower the number, and opening it
    // twice gives 2.
    int OpenCount(std::string_view name) const {
        int count = 0;
        for (const Opened& o : opened) {
            count += o.Name == name ? 1 : 0;
        }
        return count;
    }

    bool showAtOnce = true;
    bool showPop = false;
    std::string loginReply = R"({"errorCode":"0","account":"dev-0001"})";
    int accounts = 0;
    bool limitGift = false;
    bool guideFinished = true;
    bool guideStep = false;
    bool offLineLive = false;
    bool offLineReward = false;
    bool everyDayReward = false;
    int offLineChecks = 0;
    int everyDayEntered = 0;
    int logins = 0;
    int dialogs = 0;
    std::function<void()> dialogOk;
    std::vector<Opened> opened;
    std::map<std::string, bool> shown;
    std::vector<int> closedLayers;
    std::vector<std::string> preloaded;
    std::vector<FlowAnalytics> analytics;
};

// A model of one module that keeps the JSON of every record handed to it, by id.
template <EModuleType M>
class RecordingModel final : public ModelBase {
public:
    EModuleType ModuleType() const override { return M; }
    // A second record with the same Id replaces the first in Records but adds another entry to
    // Order. Handing over Id 1101 twice leaves one record and two entries.
    void OnUpdateData(std::string_view jsonStr) override {
        const JsonData json = JsonData::parse(jsonStr);
        Records()[json.at("Id").get<int>()] = json;
        Order().push_back(json.at("Id").get<int>());
    }
    // The records are static, so they outlive the model object. Without clearing them here, one
    // test's records would show up in the next.
    void Clear() override {
        ModelBase::Clear();
        Records().clear();
        Order().clear();
    }
    // Static storage lets a test read the records without holding the model. The class is a
    // template, so each module type has its own map.
    static std::map<int, JsonData>& Records() {
        static std::map<int, JsonData> records;
        return records;
    }
    static std::vector<int>& Order() {
        static std::vector<int> order;
        return order;
    }
};

// The framework on a headless host with the shipped tables loaded, recording models for the modules the
// new-game records go to, and the fake seams installed.
class FlowFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The seams keep pointing at this fixture's member, which is why TearDown has to set them
        // back to null.
        WindowSeams::Set(&seams);
        FlowGame::Set(&seams);
        // BRUMBIX_SOURCE_DIR must be set in the environment, as a path cannot be built from a null
        // pointer.
        const std::filesystem::path content =
            std::filesystem::path(std::getenv("BRUMBIX_SOURCE_DIR")) / "content";
        GameEntry::Table().SetTextSource([this, content](const std::string& path, const TableTextDone& done) {
            // Overrides are looked up on each request, so a text added after SetUp counts as soon
            // as its table is loaded again.
            if (const auto it = m_TableOverrides.find(path); it != m_TableOverrides.end()) {
                done(&it->second);
                return;
            }
            std::ifstream in(content / path, std::ios::binary);
            // A null text reports that the file could not be opened; an empty file would give a
            // pointer to an empty string instead.
            if (!in) {
                done(nullptr);
                return;
            }
            std::ostringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            // The text is a local, so the pointer is good just for the length of this call.
            done(&s);
        });
        GameEntry::Table().LoadAllTables([] {});
        Register<EModuleType::Account>("RecordingAccount");
        Register<EModuleType::Parts>("RecordingParts");
        Register<EModuleType::System>("RecordingSystem");
        Register<EModuleType::Role>("RecordingRole");
        Register<EModuleType::Skill>("RecordingSkill");
        Register<EModuleType::Guide>("RecordingGuide");
        Register<EModuleType::Gift>("RecordingGift");
        Register<EModuleType::Refit>("RecordingRefit");
        // The names must be registered by now, because the models are made from this list.
        GameEntry::Model().Initialize(m_ModelNames);
        // Module types start at 1 and the upper bound is included. Types without a recording model
        // give null and are skipped.
        for (int m = 1; m <= kModuleTypeMax; ++m) {
            if (ModelBase* model = GameEntry::Model().FindModel(static_cast<EModuleType>(m))) {
                model->InitData({});
            }
        }
    }
    void TearDown() override {
        GameEntry::Model().Clear();
        PlatformManager::DestroyInstance();
        FlowGame::Set(nullptr);
        WindowSeams::Set(nullptr);
        FrameworkFixture::TearDown();
    }

    // Loads the Define table again with a starting role of that id.
    void SetStartRole(int roleId) {
        // The override stands in for the whole file, so these two rows are the entire text. Role 3
        // gives the tab-separated row "first role", 1, an empty column and 3.
        m_TableOverrides["Tables/Define.txt"] =
            "#Define\t\t\tDefine\nfirst role\t1\t\t" + std::to_string(roleId) + "\nstart coins\t3\t\t100\n";
        // The rows from SetUp are dropped first, so the new text is not loaded on top of them.
        GameEntry::Table().Define().Clear();
        GameEntry::Table().Define().LoadTable([] {});
    }

    template <EModuleType M>
    void Register(const std::string& name) {
        TypeRegistry<ModelBase>::Register(
            name, []() -> std::unique_ptr<ModelBase> { return std::make_unique<RecordingModel<M>>(); });
        m_ModelNames.push_back(name);
    }

    template <EModuleType M>
    static std::map<int, JsonData>& Records() {
        return RecordingModel<M>::Records();
    }

    FakeSeams seams;
    std::vector<std::string> m_ModelNames;
    std::map<std::string, std::string> m_TableOverrides;
};

} // namespace brumbix::test
