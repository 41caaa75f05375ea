# The data cipher's default key. One key hides the saved game and the enciphered archives, so the game and
# the archive packer must agree on it, and changing it makes everything stored under the old one
# unreadable. BRUMBIX_DATA_KEY in the environment overrides it at run time. It reaches the code as hex, so
# no quoting can break it and the source holds no copy.
set(BRUMBIX_DATA_KEY_DEFAULT "HZ2KCJCpE9@cUvy=A-1zpLGMg^CdynRcNoGkTj+5MiDZ!?zhUzU"
  CACHE STRING "Default key of the data cipher (printable ASCII)")
string(HEX "${BRUMBIX_DATA_KEY_DEFAULT}" BRUMBIX_DATA_KEY_DEFAULT_HEX)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/framework/core/cipher/DataCipher.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "BRUMBIX_DATA_KEY_DEFAULT_HEX=\"${BRUMBIX_DATA_KEY_DEFAULT_HEX}\"")
