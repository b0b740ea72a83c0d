/*
 * Finds the game's files and reads JSON through nodes that know their place in the document.
 * ReadJson makes the root; Find and Items step down from it through Child, which sets the longer
 * path, and Fail puts the file and path into the exception. The Read overloads check a value's
 * kind before converting it, so a wrong value is reported at its own field.
 */
#include "engine/core/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/files.h"

namespace velmora {
namespace fs = std::filesystem;
namespace {

/// Beside the executable in a build folder; under share/ once installed.
const fs::path& GameDirectory() {
    // Decided once, at the first call; a content folder that appears later is not noticed.
    static const fs::path directory = fs::exists(ProgramDirectory() / "content")
                                          ? ProgramDirectory()
                                          : ProgramDirectory().parent_path() / "share" / "vantrel";
    return directory;
}

}  // namespace

ContentNode::ContentNode(Json document, std::string file)
    : value_(std::make_shared<const Json>(std::move(document))), file_(std::move(file)) {}

ContentNode ContentNode::Child(const Json& value, std::string path) const {
    ContentNode child = *this;
    // Points at the inner value but shares ownership of the whole document. Nothing is copied, and
    // a child stays valid after its root node is gone.
    child.value_ = std::shared_ptr<const Json>(value_, &value);
    child.path_ = std::move(path);
    return child;
}

ContentNode ContentNode::operator[](std::string_view field) const {
    if (auto node = Find(field)) return *node;
    Fail(fmt::format("the field \"{}\" is missing", field));
}

std::optional<ContentNode> ContentNode::Find(std::string_view field) const {
    Require(value_->Is(Json::Kind::Object), "expected an object");
    const Json* value = value_->Find(field);
    if (!value) return std::nullopt;
    // Fields are joined by dots and list items add an index from 0, so the third take of "wind" is
    // at "wind.takes[2]".
    return Child(*value, fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", field));
}

std::vector<ContentNode> ContentNode::Items() const {
    Require(value_->Is(Json::Kind::Array), "expected a list");
    std::vector<ContentNode> items;
    for (const auto& item : value_->AsArray()) items.push_back(Child(item, fmt::format("{}[{}]", path_, items.size())));
    return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Fields() const {
    Require(value_->Is(Json::Kind::Object), "expected an object");
    std::vector<std::pair<std::string, ContentNode>> fields;
    // Going through operator[] gives each node its path.
    for (const auto& field : value_->AsObject()) fields.emplace_back(field.first, (*this)[field.first]);
    return fields;
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentException(fmt::format("{}{}{}: {}", file_, path_.empty() ? "" : ", ", path_, problem));
}

void ContentNode::Read(bool& value) const {
    Require(value_->Is(Json::Kind::Bool), "expected true or false");
    value = value_->AsBool();
}

void ContentNode::Read(int& value) const {
    // The range check refuses 3000000000, which the cast to int below would change.
    Require(value_->Is(Json::Kind::Integer) && std::in_range<int>(value_->AsInteger()), "expected a whole number");
    value = int(value_->AsInteger());
}

void ContentNode::Read(float& value) const {
    Require(value_->IsNumber(), "expected a number");
    value = float(value_->AsReal());
}

void ContentNode::Read(std::string& value) const {
    Require(value_->Is(Json::Kind::String), "expected a text");
    value = value_->AsString();
}

void ContentNode::Read(Vec2& value) const {
    // An entry that is no number fails here, at its own index, before the count is checked.
    const auto numbers = As<std::vector<float>>();
    Require(numbers.size() == 2, "expected two numbers");
    value = {numbers[0], numbers[1]};
}

void ContentNode::Read(Vec3& value) const {
    const auto numbers = As<std::vector<float>>();
    Require(numbers.size() == 3, "expected three numbers");
    value = {numbers[0], numbers[1], numbers[2]};
}

void ContentNode::Read(Color& value) const {
    const auto hex = As<std::string>();
    const char* end = hex.data() + hex.size();
    std::uint32_t rgb = 0;
    // The size is tested first, so that hex[0] exists. Parsing has to reach the very end:
    // "#12G456" stops at the G and is refused, while "#FFC43D" gives 0xFFC43D.
    Require(hex.size() == 7 && hex[0] == '#' && std::from_chars(hex.data() + 1, end, rgb, 16).ptr == end,
            "expected a colour like \"#FFC43D\"");
    value = Color::Hex(rgb);
}

fs::path Content::Path(std::string_view relative) { return GameDirectory() / "content" / relative; }
fs::path Content::BakedPath(std::string_view relative) { return GameDirectory() / relative; }
bool Content::Exists(std::string_view relative) { return fs::exists(Path(relative)); }

std::string Content::ReadText(std::string_view relative) {
    if (auto text = ReadFile(Path(relative))) return std::move(*text);
    throw ContentException(fmt::format("{}: the file cannot be read", relative));
}

ContentNode Content::ReadJson(std::string_view relative) {
    try {
        return {Json::Parse(ReadText(relative), true), std::string(relative)};
    } catch (const FormatException& error) {
        // The parser sees only the text, so the file's name is added here.
        throw ContentException(fmt::format("{}: {}", relative, error.what()));
    }
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> files;
    // A missing folder counts as an empty one; the directory iterator would throw.
    if (!Exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder))) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) {
            // Relative to content/ and not to the folder, so a result can be passed straight to
            // ReadText or ReadJson.
            files.push_back(entry.path().lexically_relative(Path()).string());
        }
    }
    // Directories are walked in no particular order, so sorting keeps the result the same
    // everywhere.
    std::ranges::sort(files);
    return files;
}

}  // namespace velmora
