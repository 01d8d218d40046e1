#pragma once

#include "support/GameHarness.hpp"

#include <string>

/// Builds a level file the way Inkscape writes one: layers of rects and texts whose desc says what
/// they are.
class SvgLevel
{
public:
    SvgLevel(int width = 1000, int height = 800) : width_(width), height_(height) {}

    /// Opens a layer; elements go into the layer opened last. An empty transform leaves the attribute out.
    SvgLevel& layer(const std::string& label, const std::string& transform = "")
    {
        closeLayer();
        body_ += "  <g inkscape:groupmode=\"layer\" inkscape:label=\"" + label + "\"";
        if (!transform.empty())
            body_ += " transform=\"" + transform + "\"";
        body_ += ">\n";
        open_ = true;
        return *this;
    }

    SvgLevel& rect(float x, float y, float width, float height, const std::string& description)
    {
        return rect(number(x), number(y), number(width), number(height), description);
    }

    /// Attributes as written, for values no float prints (nan, 1e999).
    SvgLevel& rect(const std::string& x, const std::string& y, const std::string& width,
                   const std::string& height, const std::string& description)
    {
        body_ += "    <rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + width + "\" height=\"" + height +
                 "\"><desc>" + description + "</desc></rect>\n";
        return *this;
    }

    SvgLevel& text(const std::string& description)
    {
        body_ += "    <text x=\"0\" y=\"0\"><tspan>notes</tspan><desc>" + description + "</desc></text>\n";
        return *this;
    }

    std::string str() const
    {
        std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg width=\"" +
                               std::to_string(width_) + "\" height=\"" + std::to_string(height_) +
                               "\" xmlns=\"http://www.w3.org/2000/svg\" "
                               "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\">\n" +
                               body_;
        if (open_)
            document += "  </g>\n";
        return document + "</svg>\n";
    }

    /// Written to a fixture file; returns its path.
    std::string write(const std::string& name) const { return GameHarness::writeFile(name, str()); }

private:
    void closeLayer()
    {
        if (open_)
            body_ += "  </g>\n";
        open_ = false;
    }

    static std::string number(float value) { return std::to_string(value); }

    int width_;
    int height_;
    std::string body_;
    bool open_ = false;
};
