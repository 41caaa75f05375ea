# Settings of the asset pipeline, applied once the layers exist.

# The data cipher's key when BRUMBIX_DATA_KEY is not set at run time: 51 printable ASCII characters of
# our own. Saves and archives are stored under it, so changing it makes both unreadable.
set(BRUMBIX_DATA_KEY_DEFAULT "Vq7-Lm2.Rx9_Kc4:Ht8+Zp3=Wn6@Bf1,Gs5-Jd0.Ye7_Nu2:Ok4"
  CACHE STRING "Default data cipher key (51 printable ASCII characters)")
target_compile_definitions(brumbix_core PRIVATE BRUMBIX_DATA_KEY_DEFAULT="${BRUMBIX_DATA_KEY_DEFAULT}")

# The content tree that the development and built-in resource loaders read in place.
target_compile_definitions(brumbix_services PRIVATE BRUMBIX_CONTENT_DIR_DEFAULT="${PROJECT_SOURCE_DIR}/content")

# The package folder: tools/pack writes the packed content here (target brumbix_assets).
set(BRUMBIX_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
