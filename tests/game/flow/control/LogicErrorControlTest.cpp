/*
 * Checks that LogicErrorControl turns error codes and part unlocks into toasts, and that a bad
 * payload ends in the error log instead. The tests fire through the event bus, drain it and
 * compare the recorded toasts with the language table.
 */
#include "game/flow/control/logicerror/LogicErrorControl.h"

#include "ControlFixture.h"
#include "game/state/event/LogicError.h"
#include "game/state/table/LanguageTable.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

class LogicErrorControlTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        Control<LogicErrorControl>().Enter();
    }
    // Exits the control before the fixture is torn down, the reverse of SetUp.
    void TearDown() override {
        Control<LogicErrorControl>().Exit();
        ControlFixture::TearDown();
    }
};

TEST_F(LogicErrorControlTest, EachCodeFiredInOneUpdateBecomesItsToastInOrder) {
    // The text id is 20000 plus the code, as 77 shows in the next test. These codes are not in
    // numeric order, so toasts sorted by code would fail.
    const LogicError codes[] = {LogicError::CoinNotEnough, LogicError::PartLock, LogicError::PartFullLevel};
    for (LogicError code : codes) {
        GameEntry::Event().Fire(this, UIEvent::LogicError, code);
    }
    EXPECT_TRUE(m_Services.toasts.empty());
    Drain();
    const Language_TableLoader& language = GameEntry::Table().Language();
    EXPECT_EQ(m_Services.toasts,
              (std::vector<std::string>{language.GetString(20003), language.GetString(20001),
                                        language.GetString(20002)}));
    // Guards the comparison above, which would also hold if both sides were just the id as text.
    EXPECT_NE(m_Services.toasts[0], "20003");
}

TEST_F(LogicErrorControlTest, ACodeWithoutTextShowsTheFallback) {
    GameEntry::Event().Fire(this, UIEvent::LogicError, static_cast<LogicError>(77));
    Drain();
    EXPECT_EQ(m_Services.toasts, std::vector<std::string>{"逻辑错误 Id 20077"});
}

TEST_F(LogicErrorControlTest, BadPayloadsOnlyLog) {
    // A plain int is not a LogicError, whatever its value: the payload's type decides.
    GameEntry::Event().Fire(this, UIEvent::LogicError, 3);
    GameEntry::Event().Fire(this, UIEvent::RefreshPartUnlock, 1, 999999);
    Drain();
    EXPECT_TRUE(m_Services.toasts.empty());
    ASSERT_EQ(m_Log.Errors().size(), 2u);
    EXPECT_NE(m_Log.Errors()[0].find("80002 事件参数类型错误"), std::string::npos);
    EXPECT_NE(m_Log.Errors()[1].find("部件Id: 999999 无效"), std::string::npos);
}

TEST_F(LogicErrorControlTest, UnlockToastNamesThePartOfTheSecondValue) {
    // 77 stands where the role goes, so a toast built from the first value could not name part
    // 1102.
    GameEntry::Event().Fire(this, UIEvent::RefreshPartUnlock, 77, 1102);
    Drain();
    const Language_TableLoader& language = GameEntry::Table().Language();
    const std::string name = language.GetString(GameEntry::Table().Culture().Item(1102)->PartName());
    EXPECT_EQ(m_Services.toasts, std::vector<std::string>{language.GetString(10008, name)});
    EXPECT_NE(m_Services.toasts[0].find(name), std::string::npos);
}

} // namespace
} // namespace brumbix::test
