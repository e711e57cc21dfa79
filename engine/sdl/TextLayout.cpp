/*
 * Turns styled runs into placed pieces of text in two passes. The Layouter first cuts each run
 * into words, spaces and line breaks and gathers them into lines of measured pieces, carrying the
 * open line over from run to run. Lay then knows the widest line, and gives each piece its x from
 * the alignment and its y from the line's baseline. The faces stay those of the FontLibrary; the
 * pieces only point to them.
 */
#include "engine/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/sdl/FontLibrary.h"

namespace engine {
namespace {

struct Style {
    TTF_Font* face;
    Color color;
};

// Neighbouring text of one face and colour, with the width measured for the whole of it.
struct Piece {
    Style style;
    std::string text;
    int width;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int skip = 0;
};

int WidthOf(TTF_Font* face, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Keeps a UTF-8 character of several bytes in one part when a word is cut.
std::size_t CodePointLength(const std::string& text, std::size_t at) { return Utf8::CharacterEnd(text, at) - at; }

class Layouter {
public:
    Layouter(int wrapWidth, TTF_Font* baseFace) : wrap_(wrapWidth), baseFace_(baseFace) {}

    void AddRun(const Style& style, const std::string& text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                NewLine();
                ++i;
                continue;
            }
            // A token is a stretch of spaces only or of other characters only, so "a  bc" gives
            // "a", two spaces and "bc".
            const bool space = text[i] == ' ';
            std::size_t end = i;
            while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
            const std::string token = text.substr(i, end - i);
            if (space)
                AddSpaces(style, token);
            else
                AddWord(style, token);
            i = end;
        }
    }

    std::vector<Line> Finish() {
        // Closes the open line, even an empty one, so a text ending in "\n" has an empty last line
        // and there is at least one line.
        NewLine();
        return std::move(lines_);
    }

private:
    void AddSpaces(const Style& style, const std::string& spaces) {
        if (wrapped_) return;  // a wrapped line does not begin with the spaces it broke at
        Append(style, spaces);
    }

    void AddWord(const Style& style, const std::string& word) {
        const int width = WidthOf(style.face, word);
        // With a wrap width of 100 and 80 used, a word of 30 goes to the next line. A line holding
        // no word yet is not broken, since that would only leave a blank line above.
        if (wrap_ > 0 && current_.width + width > wrap_ && HasWord()) BreakLine();
        if (wrap_ > 0 && width > wrap_) {
            AddLetters(style, word);
            return;
        }
        Append(style, word);
    }

    // A word wider than a whole line, broken where the line is full.
    void AddLetters(const Style& style, const std::string& word) {
        std::string part;
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t n = CodePointLength(word, i);
            const std::string longer = part + word.substr(i, n);
            // The part must hold a character before the line may break, so each pass moves on even
            // if one character is wider than the wrap width. With characters 30 wide and a width
            // of 100, "abcde" becomes "abc" and "de".
            if (!part.empty() && current_.width + WidthOf(style.face, longer) > wrap_) {
                Append(style, part);
                BreakLine();
                part = word.substr(i, n);
            } else {
                part = longer;
            }
            i += n;
        }
        // The rest stays on the open line, so the text that follows continues after it.
        Append(style, part);
    }

    void Append(const Style& style, const std::string& text) {
        wrapped_ = false;
        hasWord_ = hasWord_ || text.find_first_not_of(' ') != std::string::npos;
        // Text of the same style joins the last piece, so that it is drawn in one go.
        if (!current_.pieces.empty() && current_.pieces.back().style.face == style.face &&
            current_.pieces.back().style.color == style.color)
            current_.pieces.back().text += text;
        else
            current_.pieces.push_back({style, text, 0});
        Piece& last = current_.pieces.back();
        // The joined piece is measured anew, because kerning can make it differ from the sum of
        // its parts. The old width is taken off the line first; for a new piece that is 0.
        current_.width -= last.width;
        last.width = WidthOf(style.face, last.text);
        current_.width += last.width;
    }

    bool HasWord() const { return hasWord_; }

    void BreakLine() {
        NewLine();
        // Set after NewLine, which clears it. Spaces after a "\n" in the text are therefore kept
        // as an indent, while those after a wrap are dropped until Append places something.
        wrapped_ = true;
    }

    void NewLine() {
        // Spaces where a line ends take no room in its alignment.
        if (!current_.pieces.empty()) {
            Piece& last = current_.pieces.back();
            const std::size_t keep = last.text.find_last_not_of(' ');
            if (keep != std::string::npos && keep + 1 < last.text.size()) {
                last.text.resize(keep + 1);
                current_.width -= last.width;
                last.width = WidthOf(last.style.face, last.text);
                current_.width += last.width;
            }
        }
        for (const Piece& p : current_.pieces) {
            current_.ascent = std::max(current_.ascent, TTF_FontAscent(p.style.face));
            current_.skip = std::max(current_.skip, TTF_FontLineSkip(p.style.face));
        }
        // A blank line has no piece to take its height from, so it gets that of the base face.
        if (current_.pieces.empty() && baseFace_) {
            current_.ascent = TTF_FontAscent(baseFace_);
            current_.skip = TTF_FontLineSkip(baseFace_);
        }
        lines_.push_back(std::move(current_));
        // A moved-from line has no dependable contents, so the next one starts from a fresh value.
        current_ = Line{};
        hasWord_ = false;
        wrapped_ = false;
    }

    int wrap_;
    TTF_Font* baseFace_;
    std::vector<Line> lines_;
    Line current_;
    bool hasWord_ = false;
    bool wrapped_ = false;
};

// At least one pixel, so a tiny scale never asks for a face of size 0.
int Pixels(float size, float pixelsPerUnit) { return std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit))); }

}  // namespace

TextBlock TextLayout::Lay(FontLibrary& fonts, const Font& font, const std::vector<TextRun>& runs, float pixelsPerUnit,
                          int wrapWidth, HorizontalAlign align) {
    TextBlock block;
    if (runs.empty()) return block;
    // The first run's face sets the height of blank lines throughout the block.
    Layouter layouter(wrapWidth, fonts.Face(font, runs.front().bold, Pixels(runs.front().size, pixelsPerUnit)));
    // A run for which there is no face is left out, together with its line breaks.
    for (const TextRun& run : runs)
        if (TTF_Font* face = fonts.Face(font, run.bold, Pixels(run.size, pixelsPerUnit)))
            layouter.AddRun({face, run.color}, run.text);
    const std::vector<Line> lines = layouter.Finish();
    // The widest line has to be known before any line can be aligned.
    for (const Line& line : lines) block.width = std::max(block.width, line.width);
    int top = 0;
    for (const Line& line : lines) {
        // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
        int x = align == HorizontalAlign::Left
                    ? 0
                    : (block.width - line.width) / (align == HorizontalAlign::Center ? 2 : 1);
        // Pieces are lowered to a common baseline: beside an ascent of 20, a face with an ascent
        // of 12 starts 8 pixels further down. Pieces of spaces alone are not placed, but still
        // move x on.
        for (const Piece& p : line.pieces) {
            if (p.text.find_first_not_of(' ') != std::string::npos)
                block.pieces.push_back(
                    {p.style.face, p.text, p.style.color, x, top + line.ascent - TTF_FontAscent(p.style.face)});
            x += p.width;
        }
        top += line.skip;
    }
    block.height = top;
    return block;
}

}  // namespace engine
