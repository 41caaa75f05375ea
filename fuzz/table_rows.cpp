// Loads arbitrary text as a game table: the first line names the table's loader, the rest is its text.
#include "FuzzQuiet.h"
#include "framework/core/table/TableLoaderBase.h"
#include "framework/core/typelookup/TypeRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace brumbix;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos) {
        return 0;
    }
    std::unique_ptr<TableLoaderBase> loader = TypeRegistry<TableLoaderBase>::Create(input.substr(0, end));
    if (!loader) {
        return 0;
    }
    const std::string text(input.substr(end + 1));
    bool called = false;
    loader->SetTextSource([&text](const std::string&, const TableTextDone& done) { done(&text); });
    loader->LoadTable([&called] { called = true; });
    if (!called || !loader->IsLoaded()) {
        std::abort(); // a table whose text came at once is not loaded
    }
    loader->Clear();
    return 0;
}
