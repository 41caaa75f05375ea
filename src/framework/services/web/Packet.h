#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/services/web/FormEncoding.h"

#include <any>
#include <functional>
#include <span>
#include <string>

namespace brumbix::web {

// One HTTP request to make, with its reply's callback. Pooled; it belongs to the web module from Send on
// and returns to the pool when finished.
class Packet : public IReference {
public:
    using CallbackType = std::function<void(const std::string& data, const std::any& userData)>;

    void Clear() override;
    // Hands the reply (empty after the last failed attempt) to the callback.
    virtual void Finish(const std::string& data);

    void AddFailed() { ++Current; }
    void Reset() { Current = 0; }

    // The body of a POST, from fields that are each form-encoded here.
    void SetFormFields(std::span<const FormField> fields) { SendMsg = FormEncodeFields(fields); }

    int Priority = 100; // higher first
    int TimeOut = 0;    // ms: connection and read/write time-out
    int MaxConnect = 0; // attempts; 0 or 1 means one
    std::string WebUrl;
    std::string Method;  // "GET" or "POST"
    std::string SendMsg; // form-encoded POST body
    bool ShowLoading = false;
    std::any UserData;
    CallbackType Callback;
    bool IsHerat = false; // a heartbeat: finished whatever the outcome
    int Current = 0;      // failed attempts so far
};

} // namespace brumbix::web
