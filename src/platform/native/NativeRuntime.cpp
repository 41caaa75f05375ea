/*
 * Keeps one process-wide record of the platform, the native classes by name and three SDK
 * pointers. All accessors go through Get() and take the same mutex, so calls from different
 * threads see whole values. The lock ends with each call: it guards the stored pointers, not the
 * SDK objects behind them. Callers look a class up with FindClass and then run CallStatic on their
 * own copy, outside the lock.
 */
#include "platform/native/NativeRuntime.h"

#include <stdexcept>

namespace brumbix {

void NativeClass::AddStaticMethod(std::string name, StaticMethod method) {
    m_StaticMethods[std::move(name)] = std::move(method);
}

// The map's std::less<> comparator lets a string_view be looked up without building a std::string.
// A name stored with an empty std::function counts as missing, so both cases end in the same
// runtime_error.
INativeActivity* NativeClass::CallStatic(std::string_view method) const {
    const auto found = m_StaticMethods.find(method);
    if (found == m_StaticMethods.end() || !found->second) {
        throw std::runtime_error("no static method " + std::string(method) + " in " + m_Name);
    }
    return found->second();
}

struct NativeRuntime::State {
    std::mutex mutex;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::map<std::string, NativeClass, std::less<>> classes;
    IAdvertSdk* advert = nullptr;
    IAnalyticsSdk* analytics = nullptr;
    IAttributionSdk* attribution = nullptr;
};

// The function-local static is built on first use, and the language makes that safe when several
// threads arrive at once.
NativeRuntime::State& NativeRuntime::Get() {
    static State state;
    return state;
}

RuntimePlatform NativeRuntime::Platform() {
    std::lock_guard lock(Get().mutex);
    return Get().platform;
}

void NativeRuntime::SetPlatform(RuntimePlatform platform) {
    std::lock_guard lock(Get().mutex);
    Get().platform = platform;
}

void NativeRuntime::RegisterClass(NativeClass nativeClass) {
    std::lock_guard lock(Get().mutex);
    // The key is copied out before nativeClass is moved from. insert_or_assign replaces a class of
    // the same name and, unlike operator[], needs no default constructor, which NativeClass lacks.
    const std::string name = nativeClass.Name();
    Get().classes.insert_or_assign(name, std::move(nativeClass));
}

void NativeRuntime::UnregisterClass(std::string_view name) {
    std::lock_guard lock(Get().mutex);
    if (const auto found = Get().classes.find(name); found != Get().classes.end()) {
        Get().classes.erase(found);
    }
}

std::optional<NativeClass> NativeRuntime::FindClass(std::string_view name) {
    std::lock_guard lock(Get().mutex);
    const auto found = Get().classes.find(name);
    if (found == Get().classes.end()) {
        return std::nullopt;
    }
    // Returning a copy means a later UnregisterClass cannot pull the class away from a caller
    // still using it.
    return found->second;
}

IAdvertSdk* NativeRuntime::AdvertSdk() {
    std::lock_guard lock(Get().mutex);
    return Get().advert;
}

void NativeRuntime::SetAdvertSdk(IAdvertSdk* sdk) {
    std::lock_guard lock(Get().mutex);
    Get().advert = sdk;
}

IAnalyticsSdk* NativeRuntime::AnalyticsSdk() {
    std::lock_guard lock(Get().mutex);
    return Get().analytics;
}

void NativeRuntime::SetAnalyticsSdk(IAnalyticsSdk* sdk) {
    std::lock_guard lock(Get().mutex);
    Get().analytics = sdk;
}

IAttributionSdk* NativeRuntime::AttributionSdk() {
    std::lock_guard lock(Get().mutex);
    return Get().attribution;
}

void NativeRuntime::SetAttributionSdk(IAttributionSdk* sdk) {
    std::lock_guard lock(Get().mutex);
    Get().attribution = sdk;
}

void NativeRuntime::Reset() {
    std::lock_guard lock(Get().mutex);
    Get().platform = RuntimePlatform::Android;
    Get().classes.clear();
    Get().advert = nullptr;
    Get().analytics = nullptr;
    Get().attribution = nullptr;
}

} // namespace brumbix
