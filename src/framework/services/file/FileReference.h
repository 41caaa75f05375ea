#pragma once

#include "framework/core/pool/IReference.h"
#include "framework/services/file/FileImage.h"

#include <memory>
#include <string>

namespace brumbix {

// A loaded cached image and the number of its users. Pooled; returning it destroys the image.
class FileReference final : public IReference {
public:
    void Init(std::string localPath, std::unique_ptr<FileImage> texture);
    void AddRef() { ++RefCount; }
    void SubRef() { --RefCount; }
    void Clear() override;

    std::string LocalPath;
    std::unique_ptr<FileImage> Texture;
    int RefCount = 0;
};

} // namespace brumbix
