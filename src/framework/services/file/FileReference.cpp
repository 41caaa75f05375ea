/*
 * Init leaves RefCount alone, so a pooled object's next user relies on Clear having set it to
 * zero.
 */
#include "framework/services/file/FileReference.h"

#include <utility>

namespace brumbix {

void FileReference::Init(std::string localPath, std::unique_ptr<FileImage> texture) {
    LocalPath = std::move(localPath);
    Texture = std::move(texture);
}

void FileReference::Clear() {
    Texture.reset();
    RefCount = 0;
    LocalPath.clear();
}

} // namespace brumbix
