// brumbix_savedump STORE [--ignore FIELD]...
//
// Prints every entry of a preferences store (Preferences.sqlite of a data folder), one line each, sorted
// by key: "KEY<TAB>VALUE". A stored record is deciphered; when it is JSON it is printed compact with its
// object keys sorted. The value of every member named by an --ignore (at any depth), and of every entry
// whose key ends in ".FIELD", is printed as "*", so that wall-clock times do not hide the fields that
// matter. Any other value is printed as stored.
#include "framework/core/setting/StoredForm.h"

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sqlite3.h>
#include <string>
#include <string_view>

namespace {

constexpr const char* kMasked = "*";

void Mask(nlohmann::json& value, const std::set<std::string>& ignored) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (ignored.contains(it.key())) {
                *it = kMasked;
            } else {
                Mask(*it, ignored);
            }
        }
    } else if (value.is_array()) {
        for (nlohmann::json& item : value) {
            Mask(item, ignored);
        }
    }
}

bool Ignored(std::string_view key, const std::set<std::string>& ignored) {
    const std::size_t dot = key.rfind('.');
    return ignored.contains(std::string(dot == std::string_view::npos ? key : key.substr(dot + 1)));
}

// A record's text may itself hold records as JSON texts (id lists, backups): those are opened too.
void Open(nlohmann::json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
            nlohmann::json inner = nlohmann::json::parse(text, nullptr, false);
            if (!inner.is_discarded()) {
                value = std::move(inner);
            }
        }
    }
    if (value.is_structured()) {
        for (nlohmann::json& item : value) {
            Open(item);
        }
    }
}

std::string Show(std::string_view stored, const std::set<std::string>& ignored) {
    std::string text;
    try {
        text = brumbix::StoredForm::Read(stored);
    } catch (const std::exception&) {
        return std::string(stored); // not a stored record: a plain setting
    }
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return nlohmann::json(text).dump();
    }
    Open(json);
    Mask(json, ignored);
    return json.dump();
}

int Usage() {
    std::cerr << "usage: brumbix_savedump STORE [--ignore FIELD]...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    std::set<std::string> ignored;
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) != "--ignore" || i + 1 >= argc) {
            return Usage();
        }
        ignored.insert(argv[++i]);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::cerr << argv[1] << ": cannot be opened: " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return 1;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT Key, Value FROM Preferences ORDER BY Key", -1, &statement, nullptr) !=
        SQLITE_OK) {
        std::cerr << argv[1] << ": not a preferences store: " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return 1;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        const std::string_view name = key != nullptr ? key : "";
        std::cout << name << '\t'
                  << (Ignored(name, ignored) ? kMasked : Show(value != nullptr ? value : "", ignored))
                  << '\n';
    }
    const bool done = rc == SQLITE_DONE;
    if (!done) {
        std::cerr << argv[1] << ": reading stopped: " << sqlite3_errmsg(db) << "\n";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return done ? 0 : 1;
}
