#pragma once

#include "framework/core/table/TableRow.h"
#include "framework/core/table/TableTextSource.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// The loader of one table file: asks for the file's text, cuts it into rows and fields, and hands each
// row to the table's own parsing. Rows end at CR or LF; a CR LF or LF CR pair ends one row. Fields are
// separated by TAB, with no quoting and no trimming. Field 1 is the row id; a row with fewer than two
// fields or an empty field 1 is skipped without a message; a row that cannot be parsed is logged and
// skipped.
class TableLoaderBase {
public:
    using LoadCallback = std::function<void()>;

    TableLoaderBase();
    virtual ~TableLoaderBase();
    TableLoaderBase(const TableLoaderBase&) = delete;
    TableLoaderBase& operator=(const TableLoaderBase&) = delete;

    // The table's asset path, such as "Tables/Item.txt".
    virtual std::string GetTableName() const { return {}; }

    // Runs `callback` at once for a loaded table; otherwise keeps it (replacing a callback kept before)
    // and asks the text source for the file, running it when the text has been parsed.
    void LoadTable(LoadCallback callback);
    // Parses the text (none: the table stays empty), finishes the table and runs the kept callback.
    void LoadTableFinish(const std::string* text);
    void ParseData(const std::string* text);
    void ParseString(std::string_view text);

    bool IsLoaded() const { return m_IsLoaded; }
    virtual std::size_t GetCount() const = 0;
    // Empties the table and marks it not loaded.
    virtual void Clear();

    void SetTextSource(TableTextSource source) { m_TextSource = std::move(source); }

    // The field from `start` up to `end` (exclusive); empty when `start` is not below `end`.
    static std::string_view GetFiled(std::string_view text, std::size_t start, std::size_t end);

protected:
    // Run once after every row has been parsed.
    virtual void ParseFinish() {}
    // Turns one row into a row object of the table; throws TableRowError when it cannot.
    virtual void ParseRow(const TableRow& row) { (void)row; }
    // Logs the missing-id warning of a lookup.
    void WarnMissingId(std::int32_t id) const;

private:
    void ParseTextRow(const std::vector<std::string_view>& fields);

    LoadCallback m_Callback;
    TableTextSource m_TextSource;
    bool m_IsLoaded = false;
    bool m_IsLoading = false;
    std::vector<std::string_view> m_Fields;
    // Lets a late answer of the text source find out that this loader is gone.
    std::shared_ptr<char> m_Alive;
};

} // namespace brumbix
