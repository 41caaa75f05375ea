/*
 * Chooses between the installed data folders and the build tree's by looking for the packed
 * archive on disk.
 */
#include "app/ShippedFolders.h"

#include <system_error>

namespace brumbix {

ShippedFolders FindShippedFolders(const std::filesystem::path& executable,
                                  const std::filesystem::path& dataFromBin, const ShippedFolders& buildTree) {
    if (executable.empty() || dataFromBin.empty()) {
        return buildTree;
    }
    std::error_code ec;
    // An absolute dataFromBin replaces the executable's folder in the join; a relative one is
    // resolved, so /opt/g/bin with ../share gives /opt/g/share.
    const std::filesystem::path root =
        std::filesystem::weakly_canonical(executable.parent_path() / dataFromBin, ec);
    if (ec || !std::filesystem::is_regular_file(root / "bundle" / "bundle.assetbundle", ec)) {
        return buildTree;
    }
    return {root, root / "Atlas", root / "content"};
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : file;
}

} // namespace brumbix
