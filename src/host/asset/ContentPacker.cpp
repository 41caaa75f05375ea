/*
 * Packs a content folder into archives, a manifest of their dependencies and plain copies of the
 * JSON settings. One Packer does one run: it reads the rules, collects and checks the files, adds
 * two generated lists, checks names, finds dependencies and only then writes. The steps share the
 * asset list and the error list, and most problems are recorded rather than ending the run at
 * once, so one run can report many. Output is touched only when the checks have recorded no error.
 */
#include "host/asset/ContentPacker.h"

#include "host/asset/ArchiveManifest.h"
#include "host/asset/ArchiveWriter.h"
#include "host/asset/AssetDecoder.h"
#include "host/asset/AssetKind.h"
#include "host/asset/AssetPaths.h"
#include "host/asset/ContentFiles.h"
#include "host/asset/SpriteAtlasAsset.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

namespace brumbix::host {
namespace {

// Logical paths of the two generated lists. Write spells out the same file names for their plain
// copies, so a rename has to be made in both places.
constexpr const char* kAssetListPath = "Config/assethash.json";
constexpr const char* kLocalizationListPath = "Config/localization.json";
constexpr const char* kArchiveSuffix = ".assetbundle";
constexpr const char* kManifestArchive = "bundle";

// Sends the files below a folder to one archive. The archive name is lower-cased, while the folder
// keeps its case and is matched exactly.
struct Rule {
    std::string archive;
    std::string folder; // "/"-terminated
};

// Collect fills the archive and the name only for assets that survive its second pass, and Write
// moves the bytes out.
struct PackedAsset {
    std::string path; // logical path, as stored under content/
    AssetKind kind = AssetKind::Text;
    std::string archive;
    std::string name;
    std::vector<std::uint8_t> bytes;
};

class Packer {
public:
    explicit Packer(const PackOptions& options) : m_Options(options) {}

    // The order matters: Collect needs the rules, the lists need the collected assets, the name
    // check must see the lists too, and the dependencies are read from bytes that Write later
    // moves away.
    PackResult Run() {
        ReadRules();
        Collect();
        AddPathLists();
        CheckNames();
        std::map<std::string, std::set<std::string>> deps = FindDependencies();
        PackCounts counts;
        // Includes the two generated lists but not the manifest.
        counts.assetCount = m_Assets.size();
        // The steps above write nothing, so a failed check leaves the earlier output in place.
        if (m_Errors.empty()) {
            counts.archiveCount = Write(deps);
        }
        if (!m_Errors.empty()) {
            // Qualified because the member function of the same name hides the free one.
            return host::Fail(std::move(m_Errors));
        }
        return counts;
    }

private:
    void Fail(std::string text) { m_Errors.push_back(std::move(text)); }

    void ReadRules() {
        const auto file = m_Options.contentFolder / kArchiveRulesFile;
        std::error_code ec;
        // Rules are optional; without them each file goes to an archive named after its own path.
        if (!std::filesystem::exists(file, ec)) {
            return;
        }
        const Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
        if (!bytes) {
            Fail(std::string(kArchiveRulesFile) + ": " + bytes.error());
            return;
        }
        // The last argument turns exceptions off: malformed text gives a discarded value, which is
        // not an object and fails the test below.
        const nlohmann::json doc =
            nlohmann::json::parse(bytes.value().begin(), bytes.value().end(), nullptr, false);
        auto list = doc.is_object() ? doc.find("archives") : doc.end();
        if (!doc.is_object() || list == doc.end() || !list->is_array()) {
            Fail(std::string(kArchiveRulesFile) +
                 ": expected {\"archives\": [{\"name\": ..., \"folder\": ...}]}");
            return;
        }
        for (const auto& item : *list) {
            if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
                !item.contains("folder") || !item["folder"].is_string()) {
                Fail(std::string(kArchiveRulesFile) + ": every archive needs a \"name\" and a \"folder\"");
                continue;
            }
            // Both strings are checked after this, since the archive name becomes part of an
            // output path.
            Rule rule{ToLowerAscii(item["name"].get<std::string>()), item["folder"].get<std::string>()};
            if (!IsSafeRelativePath(rule.archive)) {
                Fail("refused archive name \"" + rule.archive + "\" in " + kArchiveRulesFile);
                continue;
            }
            if (!IsSafeRelativePath(rule.folder)) {
                Fail("refused folder name \"" + rule.folder + "\" in " + kArchiveRulesFile);
                continue;
            }
            // back() needs a non-empty string, which the check above ensures. The slash keeps a
            // rule for "UI" from also catching "UIExtra/a.png".
            if (rule.folder.back() != '/') {
                rule.folder += '/';
            }
            m_Rules.push_back(std::move(rule));
        }
    }

    static bool IsHidden(const std::filesystem::path& relative) {
        return std::any_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) {
            const std::string name = part.string();
            return !name.empty() && name.front() == '.';
        });
    }

    void Collect() {
        std::error_code ec;
        if (!std::filesystem::is_directory(m_Options.contentFolder, ec)) {
            Fail("no content folder " + m_Options.contentFolder.string());
            return;
        }
        std::vector<std::filesystem::path> files;
        for (auto it = std::filesystem::recursive_directory_iterator(m_Options.contentFolder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::filesystem::path relative = it->path().lexically_relative(m_Options.contentFolder);
            if (IsHidden(relative)) {
                if (it->is_directory()) {
                    // Nothing below a hidden folder is visited, so links and unknown file types in
                    // there raise no error.
                    it.disable_recursion_pending();
                }
                continue;
            }
            // Tested before is_regular_file, which follows links and would take a link to a file
            // for the file itself.
            if (it->is_symlink(ec)) {
                Fail("refused link \"" + relative.generic_string() + "\": content must be plain files");
                continue;
            }
            if (it->is_regular_file(ec)) {
                files.push_back(relative);
            }
        }
        if (ec) {
            Fail("cannot walk " + m_Options.contentFolder.string() + ": " + ec.message());
        }
        // Fixes the order of assets and messages whatever order the file system gives.
        std::sort(files.begin(), files.end());

        // Full paths of the images that belong to atlases. They are complete only after the whole
        // loop, since "common.png" sorts before the "common.spriteatlas" that names it; hence the
        // second pass.
        std::set<std::string> atlasTextures;
        std::vector<PackedAsset> assets;
        for (const auto& relative : files) {
            const std::string path = relative.generic_string();
            // The rules and notes for people (".md") are not assets, nor the art sources under Art/, which
            // the build rasterises into atlases of its own.
            if (path == kArchiveRulesFile || ToLowerAscii(ExtensionOf(path)) == ".md" ||
                path.starts_with("Art/")) {
                continue;
            }
            if (!IsSafeRelativePath(path)) {
                Fail("refused name \"" + path + "\": no \"..\", backslash or absolute path");
                continue;
            }
            const std::string lower = ToLowerAscii(path);
            // Compared in lower case, so "config/AssetHash.json" is refused as well.
            if (lower == ToLowerAscii(kAssetListPath) || lower == ToLowerAscii(kLocalizationListPath)) {
                Fail("\"" + path + "\" is written by the packer; remove it from content");
                continue;
            }
            const auto kind = AssetKindOfExtension(ExtensionOf(path));
            if (!kind) {
                Fail("\"" + path + "\": the extension \"" + std::string(ExtensionOf(path)) +
                     "\" is not an asset kind");
                continue;
            }
            PackedAsset asset;
            asset.path = path;
            asset.kind = *kind;
            Result<std::vector<std::uint8_t>> bytes =
                ReadContentAsset(m_Options.contentFolder / relative, *kind);
            if (!bytes) {
                Fail("\"" + path + "\": " + bytes.error());
                continue;
            }
            asset.bytes = std::move(bytes).value();
            // Decoded only to prove that the bytes can be loaded; the archive gets the stored
            // bytes, not this result. Fonts are not looked up, so the outcome does not depend on
            // those installed on the building machine.
            const AssetResult decoded = DecodeAsset(*kind, FileNameWithoutExtension(path), asset.bytes,
                                                    DecodeOptions{.resolveFonts = false});
            if (!decoded) {
                Fail("\"" + path + "\" is damaged: " + decoded.error());
                continue;
            }
            if (*kind == AssetKind::SpriteAtlas) {
                // Read and checked by ReadContentAsset above.
                const Result<std::vector<std::uint8_t>> json =
                    ReadWholeFile(m_Options.contentFolder / relative);
                // Keeps the slash: "UI/common.spriteatlas" has 21 characters, the file name 18,
                // which leaves "UI/". At the top level the folder is empty.
                const std::string folder = path.substr(0, path.size() - relative.filename().string().size());
                if (json) {
                    const Result<std::string> texture = SpriteAtlasAsset::TextureFileOf(json.value());
                    atlasTextures.insert(folder + (texture ? texture.value() : std::string()));
                }
            }
            assets.push_back(std::move(asset));
        }
        // An atlas's image travels inside the atlas.
        for (auto& asset : assets) {
            // The paths are compared exactly, so an image is left out only when the atlas spells
            // its name in the same case as the disk does.
            if (!atlasTextures.contains(asset.path)) {
                CheckLanguage(asset.path);
                asset.archive = ArchiveOf(asset.path);
                asset.name = FileNameWithoutExtension(asset.path);
                m_Assets.push_back(std::move(asset));
            }
        }
    }

    // Checks the language folder and records the rest of the path:
    // "Localization/en/Tables/Culture.txt" checks "en" and keeps "Tables/Culture.txt". The set
    // holds that path once, however many languages have it.
    void CheckLanguage(const std::string& path) {
        constexpr std::string_view kRoot = "Localization/";
        if (path.compare(0, kRoot.size(), kRoot) != 0) {
            return;
        }
        const std::string rest = path.substr(kRoot.size());
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos) {
            Fail("\"" + path + "\": a localized file lies under Localization/<language>/");
            return;
        }
        const std::string language = rest.substr(0, slash);
        const auto& allowed = m_Options.languages;
        // An empty list of languages turns the check off.
        if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), language) == allowed.end()) {
            Fail("\"" + path + "\": \"" + language + "\" is not a language name");
            return;
        }
        m_Localized.insert(rest.substr(slash + 1));
    }

    std::string ArchiveOf(const std::string& path) const {
        // The first matching rule wins, so a rule for "UI/Icons/" has an effect only if it stands
        // before one for "UI/".
        for (const Rule& rule : m_Rules) {
            if (path.compare(0, rule.folder.size(), rule.folder) == 0) {
                return rule.archive;
            }
        }
        // With no rule, "Tables/Culture.txt" goes to the archive "tables/culture".
        return ToLowerAscii(PathWithoutExtension(path));
    }

    void AddPathLists() {
        nlohmann::json localized = nlohmann::json::array();
        for (const std::string& path : m_Localized) {
            localized.push_back(path);
        }
        // Both lists are read before either is known, so they keep the archives named after their paths.
        auto add = [&](const std::string& path, const std::string& text) {
            PackedAsset asset;
            asset.path = path;
            asset.kind = AssetKind::Text;
            asset.archive = ToLowerAscii(PathWithoutExtension(path));
            asset.name = FileNameWithoutExtension(path);
            asset.bytes.assign(text.begin(), text.end());
            m_Assets.push_back(std::move(asset));
        };
        // Kept in a member because Write stores the same text again as a plain file.
        m_LocalizationList = localized.dump(1, '\t');
        add(kLocalizationListPath, m_LocalizationList);
        std::vector<std::pair<std::string, std::string>> rows;
        // Runs after the localization list was added, so that list gets its row like any other
        // asset.
        for (const auto& asset : m_Assets) {
            rows.emplace_back(asset.path, asset.archive);
        }
        // The asset list cannot be in m_Assets yet, because its text depends on these rows; its
        // own row is therefore added by hand.
        rows.emplace_back(kAssetListPath, ToLowerAscii(PathWithoutExtension(kAssetListPath)));
        std::sort(rows.begin(), rows.end());
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [path, archive] : rows) {
            // Each row becomes an object, such as AssetPath "Tables/Culture.txt" with BundlePath
            // "tables/culture".
            list.push_back({{"AssetPath", path}, {"BundlePath", archive}});
        }
        m_AssetList = list.dump(1, '\t');
        add(kAssetListPath, m_AssetList);
    }

    // Names must be unique within an archive whatever the kind, as they have lost folder and
    // extension: "Tables/x.txt" and "Tables/x.json" both become "x" in "tables/x".
    void CheckNames() {
        std::map<std::pair<std::string, std::string>, const PackedAsset*> seen;
        for (const PackedAsset& asset : m_Assets) {
            // A top-level "bundle.txt" would end up here without any rule.
            if (asset.archive == kManifestArchive) {
                Fail("\"" + asset.path + "\" would go to the archive \"bundle\", the manifest's name");
                continue;
            }
            // On a clash emplace keeps the first asset, so the message can name both paths. The
            // stored pointers hold because m_Assets does not change during this loop.
            auto [it, fresh] = seen.emplace(std::make_pair(asset.archive, asset.name), &asset);
            if (!fresh) {
                Fail("archive \"" + asset.archive + "\" would hold two assets named \"" + asset.name +
                     "\": \"" + it->second->path + "\" and \"" + asset.path + "\"");
            }
        }
    }

    // Gathers string values at any depth. Iterating an object gives its values, so keys are not
    // gathered, and a discarded document gives nothing.
    static void Strings(const nlohmann::json& value, std::vector<std::string>& out) {
        if (value.is_string()) {
            out.push_back(value.get<std::string>());
        } else if (value.is_structured()) {
            for (const auto& child : value) {
                Strings(child, out);
            }
        }
    }

    // An archive depends on the archives of the assets its JSON assets name by logical path.
    std::map<std::string, std::set<std::string>> FindDependencies() const {
        std::map<std::string, std::string> archiveOfPath;
        for (const PackedAsset& asset : m_Assets) {
            archiveOfPath.emplace(asset.path, asset.archive);
        }
        std::map<std::string, std::set<std::string>> deps;
        for (const PackedAsset& asset : m_Assets) {
            // Creates an empty set even for an archive that depends on nothing; Write looks up
            // every archive with at(), which would throw without it.
            deps[asset.archive];
            // Text assets are not scanned, even when they are .json files, nor are atlases, whose
            // bytes are a joined blob.
            const bool json = asset.kind == AssetKind::Template || asset.kind == AssetKind::Scene ||
                              asset.kind == AssetKind::Mesh || asset.kind == AssetKind::Animation;
            if (!json) {
                continue;
            }
            std::vector<std::string> strings;
            Strings(nlohmann::json::parse(asset.bytes.begin(), asset.bytes.end(), nullptr, false), strings);
            for (const std::string& text : strings) {
                // Only a string equal to a whole logical path counts, case and extension included.
                // Other strings are passed over without an error, and an archive does not list
                // itself.
                auto it = archiveOfPath.find(text);
                if (it != archiveOfPath.end() && it->second != asset.archive) {
                    deps[asset.archive].insert(it->second);
                }
            }
        }
        return deps;
    }

    bool WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
        std::error_code ec;
        // The error is not looked at here: without the folder the file cannot be opened, and the
        // test below reports that.
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, so that a failure while flushing the last bytes is noticed too.
        out.close();
        if (!out) {
            Fail("cannot write " + file.string());
            return false;
        }
        return true;
    }

    bool WriteArchiveFile(const std::filesystem::path& file, const std::vector<ArchiveWriterEntry>& entries) {
        Result<std::vector<std::uint8_t>> bytes = WriteArchive(entries);
        if (!bytes) {
            Fail(file.filename().string() + ": " + bytes.error());
            return false;
        }
        // Gets the finished archive in memory before it is written. The manifest's archive passes
        // through here as well; the plain Config files do not.
        if (m_Options.encipher) {
            m_Options.encipher(bytes.value());
        }
        return WriteFile(file, bytes.value());
    }

    // The number of archives written, the manifest's not counted.
    std::size_t Write(const std::map<std::string, std::set<std::string>>& deps) {
        const auto bundleFolder = m_Options.outputFolder / "bundle";
        const auto configFolder = m_Options.outputFolder / "Config";
        std::error_code ec;
        // Emptied first, so that archives of content that has since been removed do not stay
        // behind. The old manifest goes with them.
        std::filesystem::remove_all(bundleFolder, ec);
        std::filesystem::remove_all(configFolder, ec);

        std::map<std::string, std::vector<ArchiveWriterEntry>> archives;
        for (PackedAsset& asset : m_Assets) {
            // Moves the bytes, so m_Assets can no longer be scanned after this loop. Entries keep
            // the order of m_Assets within their archive.
            archives[asset.archive].push_back({asset.name, asset.kind, std::move(asset.bytes)});
        }
        ArchiveManifest::Map manifest;
        for (const auto& [archive, entries] : archives) {
            // An archive name may hold slashes: "tables/culture" is written to
            // bundle/tables/culture.assetbundle, with the folders made on the way.
            if (!WriteArchiveFile(bundleFolder / (archive + kArchiveSuffix), entries)) {
                // The reason is already recorded, so Run returns the errors and this count is not
                // used.
                return 0;
            }
            auto& list = manifest[archive + kArchiveSuffix];
            for (const std::string& dep : deps.at(archive)) {
                // The manifest names archives by file name, suffix included, for keys and
                // dependencies alike. Only direct dependencies are listed.
                list.push_back(dep + kArchiveSuffix);
            }
        }
        const std::string text = ArchiveManifest::ToJson(manifest);
        auto asBytes = [](const std::string& s) {
            // A view into the string, which has to outlive the write.
            return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
        };
        // The native side's and the network's settings are read as plain files from the package.
        for (const auto& entry :
             std::filesystem::directory_iterator(m_Options.contentFolder / "Config", ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                std::filesystem::create_directories(configFolder, ec);
                std::filesystem::copy_file(entry.path(), configFolder / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing, ec);
                if (ec) {
                    Fail("Config/" + entry.path().filename().string() + ": " + ec.message());
                    return 0;
                }
            }
        }
        // The results are not tested because a failure lands in m_Errors, which Run reads after
        // Write returns.
        WriteFile(configFolder / "assethash.json", asBytes(m_AssetList));
        WriteFile(configFolder / "localization.json", asBytes(m_LocalizationList));
        // Last, so that an interrupted run leaves no manifest and the build runs it again.
        std::vector<ArchiveWriterEntry> manifestEntry = {
            {std::string(ArchiveManifest::kManifestAssetName), AssetKind::Manifest,
             std::vector<std::uint8_t>(text.begin(), text.end())}};
        WriteArchiveFile(bundleFolder / (std::string(kManifestArchive) + kArchiveSuffix), manifestEntry);
        return archives.size();
    }

    // A reference: the options must outlive the packer.
    const PackOptions& m_Options;
    // A single entry makes the whole run fail.
    std::vector<std::string> m_Errors;
    std::vector<Rule> m_Rules;
    std::vector<PackedAsset> m_Assets;
    std::set<std::string> m_Localized;
    std::string m_AssetList;
    std::string m_LocalizationList;
};

} // namespace

PackResult PackContent(const PackOptions& options) {
    // The temporary Packer lives until Run has returned, and its result owns its data.
    return Packer(options).Run();
}

} // namespace brumbix::host
