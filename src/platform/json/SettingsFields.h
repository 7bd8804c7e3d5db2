#pragma once
// What a settings struct's `fields()` names: the constraints of its fields. Settings headers include only
// this; the reader, and the JSON library under it, are for the files that read (SettingsReader.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pl::Settings {

/// Inclusive bounds of a number.
struct Range {
    double min;
    double max;
};

/// The texts a string field may hold.
struct OneOf {
    std::vector<std::string_view> choices;
    bool contains(std::string_view text) const;
    /// For messages: one of "a", "b".
    std::string text() const;
};

/// A glm::vec4 colour given as [r, g, b] (alpha 1) or [r, g, b, a], each 0 to 1.
struct Rgba {};

/// The names an enum is read and written by.
template <class E>
struct Names {
    struct Entry {
        E value;
        std::string_view name;
    };
    std::vector<Entry> entries;

    std::optional<E> valueOf(std::string_view name) const {
        for (const Entry& e : entries)
            if (e.name == name) return e.value;
        return std::nullopt;
    }
    std::string_view nameOf(E value) const {
        for (const Entry& e : entries)
            if (e.value == value) return e.name;
        return {};
    }
    /// For messages: one of "A", "B".
    std::string choices() const {
        OneOf names;
        for (const Entry& e : entries) names.choices.push_back(e.name);
        return names.text();
    }
};

}  // namespace pl::Settings
