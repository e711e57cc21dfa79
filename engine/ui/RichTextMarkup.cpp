/*
 * Splits marked-up label text into runs of equal look in one pass over the characters. Run hands
 * whatever stands between a "<" and the next ">" to Tag, which pushes or pops one of three stacks
 * (colour, boldness, size) or refuses it. Other characters, and the "<" of a refused tag, go to
 * Append, which extends the last run or starts a new one. Strip goes through the same Parse, so
 * both agree on what counts as a tag.
 */
#include "engine/ui/RichTextMarkup.h"

#include <charconv>
#include <optional>

#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

struct Look {
    Color color;
    bool bold;
    float size;
    bool operator==(const Look&) const = default;
};

std::optional<Color> HexColor(std::string_view text) {
    // The codec's Read wants a context for object references; a colour has none, so this one turns
    // them down.
    struct NoRefs : ReadContext {
        bool AddReference(const Json&, std::function<std::string(Object*)>) override { return false; }
    } context;
    Color color;
    if (FieldCodec<Color>::Read(Json(std::string(text)), color, context)) return color;
    return std::nullopt;
}

std::optional<float> Number(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and be positive: "12px" stops at the "p" and is refused,
    // as are "0" and "-3".
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

class Parser {
public:
    Parser(Color color, bool bold, float size) : base_{color, bold, size} {}

    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                // A refused tag costs only its "<", and the scan resumes one character later. In
                // "a < b <b>c" the first "<" yields " b <b", which is no tag, yet the real "<b>"
                // is still found.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i++]);
        }
        // The runs are moved out, so a Parser serves for one Run.
        return std::move(runs_);
    }

private:
    // True when the tag is one of ours (and applied); false leaves it as text.
    bool Tag(std::string_view tag) {
        if (tag == "b") return Push(bold_, true);
        if (tag == "/b") return Pop(bold_);
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(sizes_);
        if (tag.starts_with("color=")) {
            if (auto c = HexColor(tag.substr(6))) return Push(colors_, *c);
            return false;
        }
        if (tag.starts_with("size=")) {
            if (auto s = Number(tag.substr(5))) return Push(sizes_, *s);
            return false;
        }
        return false;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, T value) {
        stack.push_back(value);
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();  // a stray closing tag is dropped
        return true;
    }

    // The stacks are independent, so tags may close out of order: "</b>" inside a colour ends the
    // bold and leaves the colour.
    Look Current() const {
        return {colors_.empty() ? base_.color : colors_.back(), bold_.empty() ? base_.bold : bold_.back(),
                sizes_.empty() ? base_.size : sizes_.back()};
    }

    void Append(char c) {
        const Look look = Current();
        // The look is compared, not the tags counted, so "a<b></b>b" stays one run, "ab".
        if (runs_.empty() || Look{runs_.back().color, runs_.back().bold, runs_.back().size} != look)
            runs_.push_back({"", look.color, look.bold, look.size});
        runs_.back().text += c;
    }

    Look base_;
    std::vector<Color> colors_;
    std::vector<bool> bold_;
    std::vector<float> sizes_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichTextMarkup::Parse(std::string_view text, Color baseColor, bool baseBold, float baseSize) {
    return Parser(baseColor, baseBold, baseSize).Run(text);
}

std::string RichTextMarkup::Strip(std::string_view text) {
    std::string plain;
    // The base look is arbitrary here, as only the text is kept.
    for (const TextRun& run : Parse(text, Color::White(), false, 1)) plain += run.text;
    return plain;
}

}  // namespace engine
