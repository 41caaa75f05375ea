/*
 * Takes an archive from file to opened object without blocking: ExcuteTask starts the read, and
 * repeated Poll calls wait for it, then decipher and open the bytes. Paths and IsEncrypt must be
 * set beforehand.
 */
#include "framework/services/resource/BundleLoadTask.h"

#include "framework/core/cipher/DataCipher.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

void BundleLoadTask::ExcuteTask(const host::ReadRequestFactory& reader) {
    IsWorking = true;
    // A supplied reader replaces the plain file read.
    m_Request = reader ? reader(LoadPath) : host::FileReadRequest::Start(LoadPath);
}

void BundleLoadTask::Poll() {
    // Polling before the start or after the end does nothing.
    if (IsFinish || !m_Request || !m_Request->IsDone()) {
        return;
    }
    if (m_Request->HasError()) {
        GameEntry::Logger().Error("Archive '{0}' cannot be read: {1}", BundlePath, m_Request->Error());
    } else {
        std::vector<std::uint8_t> bytes = m_Request->TakeBytes();
        if (IsEncrypt) {
            // The quick form is its own inverse; deciphering the bytes we own saves a copy of the archive.
            DataCipher::Apply(bytes, DataCipher::QuickEncryptLength);
        }
        host::Result<std::unique_ptr<host::Archive>> opened = host::Archive::Open(std::move(bytes));
        if (opened) {
            BundleData = std::move(opened).value();
        } else {
            GameEntry::Logger().Error("Archive '{0}' is damaged: {1}", BundlePath, opened.error());
        }
    }
    m_Request.reset();
    // Set on failure too, so whoever waits is not left hanging; a null BundleData tells failure
    // from success.
    IsFinish = true;
}

void BundleLoadTask::Clear() {
    BundlePath.clear();
    LoadPath.clear();
    Priority = 0;
    IsEncrypt = false;
    IsFinish = false;
    BundleData.reset();
    IsWorking = false;
    // Dropping the request lets a reused task start without an old read attached.
    m_Request.reset();
}

} // namespace brumbix
