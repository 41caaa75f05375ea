#pragma once

namespace brumbix {

// Where assets come from.
enum class EResourceMode : int {
    Editor = 0,          // the development loader: content/ read in place by development paths
    AssetBundle = 1,     // archives in the writable folder's "Bundle/", else in the package
    StreamingAssets = 2, // archives in the package's "bundle/"
    Resources = 3,       // the built-in resources: content/ read in place
};

} // namespace brumbix
