#pragma once

namespace brumbix {

// Where assets load from.
enum class EResourceMode { Editor = 0, AssetBundle = 1, StreamingAssets = 2, Resources = 3 };

} // namespace brumbix
