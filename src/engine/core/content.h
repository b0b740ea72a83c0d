#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/json.h"

namespace velmora {

using ContentException = NamedException<"Velmora.ContentException">;

/// A place in a JSON content file. Whatever is wrong there throws a ContentException that names the file and field.
class ContentNode {
public:
    ContentNode(Json document, std::string file);

    ContentNode operator[](std::string_view field) const;
    std::optional<ContentNode> Find(std::string_view field) const;
    std::vector<ContentNode> Items() const;
    std::vector<std::pair<std::string, ContentNode>> Fields() const;
    const Json& Raw() const { return *value_; }

    /// T is bool, int, float, std::string, Vec2, Vec3, Color ("#RRGGBB"), a scoped enumeration (by name), or a
    /// std::vector of one of these.
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }
    template <class T>
    T Get(std::string_view field) const {
        return (*this)[field].As<T>();
    }
    template <class T>
    T Get(std::string_view field, T fallback) const {
        const auto node = Find(field);
        return node ? node->As<T>() : fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    void Require(bool holds, std::string_view problem) const {
        if (!holds) Fail(problem);
    }

private:
    ContentNode Child(const Json& value, std::string path) const;

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Color& value) const;
    template <class T>
    void Read(std::vector<T>& values) const {
        for (const auto& item : Items()) values.push_back(item.template As<T>());
    }
    template <class E>
        requires std::is_enum_v<E>
    void Read(E& value) const {
        const auto member = ParseEnum<E>(As<std::string>());
        if (!member) Fail("\"" + As<std::string>() + "\" is not one of the allowed names");
        value = *member;
    }

    std::shared_ptr<const Json> value_;
    std::string file_;
    std::string path_;
};

/// The files that ship with the game, by their path under content/.
class Content {
public:
    static std::filesystem::path Path(std::string_view relative = "");
    static bool Exists(std::string_view relative);
    /// Throws ContentException.
    static std::string ReadText(std::string_view relative);
    /// Content files may hold comments.
    static ContentNode ReadJson(std::string_view relative);
    /// The files under a folder, at any depth, sorted. `extension` is like ".json"; empty takes all.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

    /// Where what the build bakes from the content lies: the sounds.
    static std::filesystem::path BakedPath(std::string_view relative);
};

}  // namespace velmora
