#include "framework/core/table/TableLoaderBase.h"

#include "framework/core/table/TableLog.h"
#include "framework/core/utility/TextFormat.h"

#include <exception>

namespace brumbix {

TableLoaderBase::TableLoaderBase() : m_Alive(std::make_shared<char>(0)) {}

TableLoaderBase::~TableLoaderBase() = default;

void TableLoaderBase::LoadTable(LoadCallback callback) {
    if (m_IsLoaded) {
        if (callback) {
            callback();
        }
        return;
    }
    m_Callback = std::move(callback);
    // One request per table: a second call while the text is on its way only replaces the callback, so
    // the rows are never parsed twice.
    if (m_IsLoading) {
        return;
    }
    m_IsLoading = true;
    if (!m_TextSource) {
        TableLog::Error(Format("{0} has no text source.", GetTableName()));
        LoadTableFinish(nullptr);
        return;
    }
    std::weak_ptr<char> alive = m_Alive;
    m_TextSource(GetTableName(), [this, alive](const std::string* text) {
        if (!alive.expired()) {
            LoadTableFinish(text);
        }
    });
}

void TableLoaderBase::LoadTableFinish(const std::string* text) {
    if (m_IsLoaded) {
        return;
    }
    ParseData(text);
    ParseFinish();
    m_IsLoaded = true;
    m_IsLoading = false;
    LoadCallback callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (callback) {
        callback();
    }
}

void TableLoaderBase::ParseData(const std::string* text) {
    if (text != nullptr) {
        ParseString(*text);
    }
}

void TableLoaderBase::ParseString(std::string_view text) {
    m_Fields.clear();
    std::size_t start = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\t') {
            m_Fields.push_back(GetFiled(text, start, i));
            start = i + 1;
        } else if (c == '\r' || c == '\n') {
            m_Fields.push_back(GetFiled(text, start, i));
            const char pair = c == '\r' ? '\n' : '\r';
            if (i + 1 < size && text[i + 1] == pair) {
                ++i;
            }
            ParseTextRow(m_Fields);
            m_Fields.clear();
            start = i + 1;
        }
    }
    if (start < size || !m_Fields.empty()) {
        m_Fields.push_back(GetFiled(text, start, size));
        ParseTextRow(m_Fields);
        m_Fields.clear();
    }
}

std::string_view TableLoaderBase::GetFiled(std::string_view text, std::size_t start, std::size_t end) {
    return start < end ? text.substr(start, end - start) : std::string_view();
}

void TableLoaderBase::Clear() {
    m_IsLoaded = false;
}

void TableLoaderBase::WarnMissingId(std::int32_t id) const {
    TableLog::Warning(Format("{0} 不存在Id {1}", GetTableName(), id));
}

void TableLoaderBase::ParseTextRow(const std::vector<std::string_view>& fields) {
    if (fields.size() < 2 || fields[1].empty()) {
        return;
    }
    try {
        ParseRow(TableRow(fields));
    } catch (const std::exception& e) {
        TableLog::Error(Format("{0} {1}解析错误", GetTableName(), fields[1]));
        TableLog::Error(
            Format("{0}\n{1}", e.what(), "at " + GetTableName() + " row " + std::string(fields[1])));
    }
}

} // namespace brumbix
