/*
 * Names the operations that UIManager::HandleLayerFunction runs on one layer.
 */
#pragma once

namespace brumbix {

enum class LayerFunctionType { CloseAllUI = 0, CloseUI = 1, HideLayer = 2, ShowLayer = 3 };

} // namespace brumbix
