// brumbix_icons --tables FOLDER --out FOLDER
//
// Writes an icon for every part of the Culture table as OUT/<its role's AtlasPath>/<its ImagePath>.svg:
// a tile in the role's paint colour with the mark of the part's system and the first letters of the
// part's name, so that every part row has its picture. Skills (green tiles; a common skill in every
// role's folder), refits (the role's paint, a drop) and systems (gold tiles) get theirs the same way.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

int Fail(const std::string& message) {
    std::fprintf(stderr, "brumbix_icons: %s\n", message.c_str());
    return 1;
}

// Reads a tab-separated file into rows of text fields, dropping the first line. A file that cannot
// be opened gives no rows rather than an error.
std::vector<Row> ReadTable(const std::filesystem::path& file) {
    std::vector<Row> rows;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        // Binary mode leaves the carriage return of a CRLF line in place; without this it would
        // stick to the last field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        Row row;
        std::stringstream fields(line);
        std::string field;
        // Empty fields between tabs are kept, so column numbers hold, but one after a final tab is
        // lost: "a", tab, tab, "b", tab gives "a", "", "b". Rows can therefore be shorter than the
        // header.
        while (std::getline(fields, field, '\t')) {
            row.push_back(field);
        }
        // Skips blank lines and lines with a single field.
        if (row.size() > 1) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Gives an empty text for a column the row does not reach, so callers treat a short row and an
// empty field alike.
std::string At(const Row& row, std::size_t i) {
    return i < row.size() ? row[i] : std::string();
}

// "0.82,0.16,0.12,1" to "#D1291F"; grey when it does not read.
std::string Hex(const std::string& rgba, double shade) {
    // The starting values stay wherever sscanf stops reading, so "0.2" alone sets red and leaves
    // green and blue at 0.5. A fourth number, the alpha, is ignored.
    double c[3] = {0.5, 0.5, 0.5};
    std::sscanf(rgba.c_str(), "%lf,%lf,%lf", &c[0], &c[1], &c[2]);
    // Exactly room for the hash sign, six hex digits and the terminating null.
    char out[8];
    const auto channel = [shade](double v) {
        // The shade can push a channel past 1, so it is clamped: 0.9 at shade 1.15 is 1.035 and
        // becomes 255, which still fits two hex digits. Adding 0.5 rounds to nearest: 0.82 at 1.15
        // is 0.943, or 240.465, giving F0.
        const double s = v * shade;
        return static_cast<int>((s < 0 ? 0 : s > 1 ? 1 : s) * 255.0 + 0.5);
    };
    std::snprintf(out, sizeof out, "#%02X%02X%02X", channel(c[0]), channel(c[1]), channel(c[2]));
    return out;
}

// The mark of each system: a cog (assembly), a shield (armour), a bolt (arms), a cell (power).
std::string Mark(const std::string& icon) {
    // The icon name is searched for each word in turn and the first hit wins; a name with none of
    // the three gets the cog.
    if (icon.find("armor") != std::string::npos) {
        return R"(<path d="M64 22 L94 32 L90 66 Q84 92 64 104 Q44 92 38 66 L34 32 Z" fill="#FFFFFF" fill-opacity="0.28"/>)";
    }
    if (icon.find("arms") != std::string::npos) {
        return R"(<path d="M72 16 L40 70 L60 70 L52 112 L90 52 L68 52 Z" fill="#FFFFFF" fill-opacity="0.28"/>)";
    }
    if (icon.find("power") != std::string::npos) {
        return R"(<rect x="40" y="30" width="48" height="76" rx="8" fill="#FFFFFF" fill-opacity="0.28"/><rect x="54" y="20" width="20" height="12" rx="3" fill="#FFFFFF" fill-opacity="0.28"/>)";
    }
    std::string cog =
        R"(<circle cx="64" cy="64" r="30" fill="none" stroke="#FFFFFF" stroke-opacity="0.28" stroke-width="14"/>)";
    // One tooth is drawn at the top and turned about the centre (64, 64) in steps of 45 degrees,
    // from 0 to 315, so eight of them circle the ring.
    for (int i = 0; i < 8; ++i) {
        cog += "<rect x=\"58\" y=\"16\" width=\"12\" height=\"18\" fill=\"#FFFFFF\" fill-opacity=\"0.28\" "
               "transform=\"rotate(" +
               std::to_string(i * 45) + " 64 64)\"/>";
    }
    return cog;
}

// Takes the first letter, then the next capital or digit: "Heavy Cannon" gives "HC". When nothing
// follows that qualifies, the second character of the name fills in, so "Engine" gives "En". An
// empty name gives no letters.
std::string Letters(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (out.empty() ? std::isalpha(static_cast<unsigned char>(c)) != 0
                        : std::isupper(static_cast<unsigned char>(c)) != 0 ||
                              std::isdigit(static_cast<unsigned char>(c)) != 0) {
            out += c;
        }
        if (out.size() == 2) {
            break;
        }
    }
    if (out.size() == 1 && name.size() > 1) {
        out += name[1];
    }
    return out;
}

// The mark of a skill (a spark) and of a refit (a drop); anything else is a system's.
std::string KindMark(const std::string& icon) {
    // A prefix test, made before the word search in Mark, so a name such as skill_arms gets the
    // spark and not the bolt.
    if (icon.rfind("skill_", 0) == 0) {
        return R"(<path d="M64 14 L74 50 L110 64 L74 78 L64 114 L54 78 L18 64 L54 50 Z" fill="#FFFFFF" fill-opacity="0.28"/>)";
    }
    if (icon.rfind("refit_", 0) == 0) {
        return R"(<path d="M64 14 Q96 56 96 78 A32 32 0 0 1 32 78 Q32 56 64 14 Z" fill="#FFFFFF" fill-opacity="0.28"/>)";
    }
    return Mark(icon);
}

std::string Icon(const std::string& paint, const std::string& system, const std::string& name) {
    // The tile rectangle needs the raw string delimiter svg, because its url(#tile) is followed by
    // a quote, and that pair would end a plain raw string early.
    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
        << '\n'
        << R"(  <defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color=")"
        << Hex(paint, 1.15) << R"("/><stop offset="1" stop-color=")" << Hex(paint, 0.7)
        << R"("/></linearGradient></defs>)" << '\n'
        << R"(  <rect x="4" y="6" width="120" height="120" rx="22" fill="#000000" fill-opacity="0.25"/>)"
        << '\n'
        << R"svg(  <rect x="4" y="2" width="120" height="120" rx="22" fill="url(#tile)"/>)svg" << '\n'
        << "  " << KindMark(system) << '\n'
        << R"(  <text x="64" y="80" font-family="DejaVu Sans" font-weight="bold" font-size="44" text-anchor="middle" fill="#FFFFFF">)"
        << Letters(name) << "</text>\n"
        << "</svg>\n";
    return svg.str();
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path tables;
    std::filesystem::path out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--tables") {
            tables = argv[i + 1];
        } else if (arg == "--out") {
            out = argv[i + 1];
        } else {
            return Fail("usage: brumbix_icons --tables FOLDER --out FOLDER");
        }
    }
    if (tables.empty() || out.empty()) {
        return Fail("usage: brumbix_icons --tables FOLDER --out FOLDER");
    }
    // Role: id (1), AtlasPath (9), Colour (11); Culture: name (0), Role (3), SystemIcon (8), ImagePath (13).
    std::map<std::string, std::pair<std::string, std::string>> roles;
    // Maps a role's id to its atlas folder and paint. If an id occurs twice, the later row
    // replaces the earlier one.
    for (const Row& role : ReadTable(tables / "Role.txt")) {
        std::string paint = At(role, 11);
        // The paint is the text between the first and second caret: "x^0.8,0.1,0.1,1^y" gives
        // "0.8,0.1,0.1,1". With fewer than two carets it stays empty, and Hex then falls back to
        // grey.
        const std::size_t first = paint.find('^');
        const std::size_t second = first == std::string::npos ? first : paint.find('^', first + 1);
        paint = second == std::string::npos ? std::string() : paint.substr(first + 1, second - first - 1);
        roles[At(role, 1)] = {At(role, 9), paint};
    }
    int written = 0;
    for (const Row& part : ReadTable(tables / "Culture.txt")) {
        const auto role = roles.find(At(part, 3));
        // A part without a known role, an atlas folder or an image name stops the run, since there
        // would be no path to write its icon to.
        if (role == roles.end() || role->second.first.empty() || At(part, 13).empty()) {
            return Fail("part " + At(part, 1) + " has no role atlas or no icon name");
        }
        const std::filesystem::path folder = out / role->second.first;
        // This overload throws when the folder cannot be made. The folders created in this loop
        // are also what the skill loop looks for.
        std::filesystem::create_directories(folder);
        std::ofstream file(folder / (At(part, 13) + ".svg"), std::ios::binary);
        file << Icon(role->second.second, At(part, 8), At(part, 0));
        if (!file) {
            return Fail("cannot write in " + folder.string());
        }
        ++written;
    }
    // Skill: name (0), Role (4), SystemIcon (6); Remould: name (0), RoleId (3), Icon (9).
    const auto write = [&](const std::string& atlas, const std::string& icon, const std::string& paint,
                           const std::string& name) {
        const std::filesystem::path folder = out / atlas;
        std::filesystem::create_directories(folder);
        std::ofstream file(folder / (icon + ".svg"), std::ios::binary);
        // For skills, refits and systems the icon name serves twice, as the file name and as the
        // text KindMark picks the mark from.
        file << Icon(paint, icon, name);
        ++written;
        return static_cast<bool>(file);
    };
    const std::string green = "0.2,0.62,0.3,1";
    const std::string gold = "0.86,0.62,0.12,1";
    for (const Row& skill : ReadTable(tables / "Skill.txt")) {
        for (const auto& [id, role] : roles) {
            // Role "0" marks a skill shared by all roles, so it is written once into each role
            // folder that exists. The parts must be written before this loop, because they create
            // those folders.
            const bool common = At(skill, 4) == "0";
            // A role without parts has no atlas to put a common skill in.
            if ((common || At(skill, 4) == id) && !role.first.empty() && !At(skill, 6).empty() &&
                std::filesystem::exists(out / role.first) &&
                !write(role.first, At(skill, 6), green, At(skill, 0))) {
                return Fail("cannot write in " + role.first);
            }
        }
    }
    for (const Row& refit : ReadTable(tables / "Remould.txt")) {
        const auto role = roles.find(At(refit, 3));
        if (role == roles.end() || At(refit, 9).empty()) {
            return Fail("refit " + At(refit, 1) + " has no role atlas or no icon name");
        }
        // A refit is painted in its role's colour, unlike skills and systems, which use the fixed
        // green and gold.
        if (!write(role->second.first, At(refit, 9), role->second.second, At(refit, 0))) {
            return Fail("cannot write in " + role->second.first);
        }
    }
    // Remembers which folder and icon pairs are drawn, as many parts can name the same system;
    // each pair is written once.
    std::map<std::string, bool> systems;
    for (const Row& part : ReadTable(tables / "Culture.txt")) {
        const auto role = roles.find(At(part, 3));
        const std::string icon = At(part, 8);
        // The lookup inserts false for a new pair, so the first part of a system passes and later
        // ones are skipped.
        if (role == roles.end() || icon.empty() || systems[role->second.first + "/" + icon]) {
            continue;
        }
        systems[role->second.first + "/" + icon] = true;
        // Drops everything up to the first underscore, so system_power becomes "Power" and is
        // lettered "Po". Without an underscore, find gives npos, adding 1 wraps to 0, and the
        // whole name is kept.
        std::string name = icon.substr(icon.find('_') + 1);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (!write(role->second.first, icon, gold, name)) {
            return Fail("cannot write in " + role->second.first);
        }
    }
    std::printf("%d icons\n", written);
    return 0;
}
