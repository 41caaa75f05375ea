#pragma once

#include "platform/native/INativePlatformManager.h"

#include <string>

namespace brumbix {

class NativeConfig;
class NativeWorker;
class TestStore;

// The native platform manager on the desktop: answers every callback request on the native side's
// thread, with the reply shapes of the phone's: init and login here, payments and store queries through
// the test store; other kinds are not supported.
class NativePlatformManager final : public INativePlatformManager {
public:
    NativePlatformManager(NativeWorker& worker, const NativeConfig& config, TestStore& store,
                          std::string account)
        : m_Worker(worker), m_Config(config), m_Store(store), m_Account(std::move(account)) {}

    int getCurrentChannel() override;

    void VoidMethod(const std::string&) override {}
    int IntMethod(const std::string&) override { return 0; }
    std::int64_t LongMethod(const std::string&) override { return 0; }
    bool BoolMethod(const std::string&) override { return false; }
    std::string StringMethod(const std::string& parameter) override;

    void VoidCallbackMethod(const std::string& parameter, INativeCallback& callback) override;
    void IntCallbackMethod(const std::string& parameter, INativeCallback& callback) override;
    void BoolCallbackMethod(const std::string& parameter, INativeCallback& callback) override;
    void StringCallbackMethod(const std::string& parameter, INativeCallback& callback) override;

    // The reply to one request; empty when the kind needs none.
    std::string Answer(const std::string& parameter);

private:
    NativeWorker& m_Worker;
    const NativeConfig& m_Config;
    TestStore& m_Store;
    std::string m_Account;
};

} // namespace brumbix
