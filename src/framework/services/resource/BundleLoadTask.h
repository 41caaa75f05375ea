#pragma once

#include "framework/core/pool/IReference.h"
#include "host/asset/Archive.h"
#include "host/asset/ReadRequest.h"

#include <memory>
#include <string>

namespace brumbix {

// Reads one archive file whole, deciphers it and opens it.
class BundleLoadTask final : public IReference {
public:
    std::string BundlePath;
    std::string LoadPath;
    int Priority = 0;
    bool IsEncrypt = false;
    bool IsFinish = false;
    // The opened archive, none when the file could not be read or opened.
    std::unique_ptr<host::Archive> BundleData;
    bool IsWorking = false;

    // Starts the read.
    void ExcuteTask(const host::ReadRequestFactory& reader);
    // Advances the read; once it is done, opens the archive and sets IsFinish.
    void Poll();
    void Clear() override;

private:
    std::unique_ptr<host::ReadRequest> m_Request;
};

} // namespace brumbix
