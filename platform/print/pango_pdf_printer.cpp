#include "platform/print/pango_pdf_printer.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/core/sanitizer_leak_exceptions.h"

namespace chronel {

namespace {

// Every text is shaped at this size and drawn scaled to its own: without hinting, widths and
// outlines scale linearly, and one size makes one set of fonts per face (Pango asks fontconfig
// for, and cairo makes, a font per size; on a year page the sizes are a dozen).
constexpr double kShapedSize = 10;  // points

// A run of text shaped once at kShapedSize: its layout, its advance and baseline (points at
// that size), and the characters no font had.
struct SetText {
    PangoLayout* layout = nullptr;
    double width = 0;
    double baseline = 0;  // from the layout's top
    std::u32string unshown;
};

std::u32string UnshownCharacters(PangoLayout* layout) {
    std::u32string found;
    if (pango_layout_get_unknown_glyphs_count(layout) == 0) return found;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        if (!run) continue;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
            // An unknown glyph carries its character (PANGO_GET_UNKNOWN_GLYPH); invalid input
            // has every bit set.
            if (!(glyph & PANGO_GLYPH_UNKNOWN_FLAG) || glyph == PANGO_GLYPH_INVALID_INPUT) continue;
            const auto c = static_cast<char32_t>(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
            if (c >= 0x20 && found.find(c) == std::u32string::npos) found += c;
        }
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);
    return found;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void SetGray(cairo_t* cr, double level) {
    const double g = std::clamp(level, 0.0, 1.0);
    cairo_set_source_rgb(cr, g, g, g);
}

void DrawRect(cairo_t* cr, const PageRect& r) {
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    if (r.fill) {
        SetGray(cr, r.fillGray);
        cairo_fill_preserve(cr);
    }
    if (r.strokeWidth > 0) {
        SetGray(cr, 0);
        cairo_set_line_width(cr, r.strokeWidth);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// A disc of the Moon's phase: the lit part white, the dark part black, outlined. Angles of
// cairo's arcs run clockwise on the page (y down) from three o'clock.
void DrawDisc(cairo_t* cr, const PageDisc& d) {
    const auto circle = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, d.centerX, d.centerY, d.radius, 0, 2 * M_PI);
        cairo_close_path(cr);
    };
    circle();
    SetGray(cr, d.fill == DiscFill::Filled ? 0 : 1);
    cairo_fill(cr);
    if (d.fill == DiscFill::LeftHalfFilled || d.fill == DiscFill::RightHalfFilled) {
        // From six o'clock round through nine to twelve (the left half), or twelve through three.
        const double from = d.fill == DiscFill::LeftHalfFilled ? M_PI / 2 : -M_PI / 2;
        cairo_new_path(cr);
        cairo_arc(cr, d.centerX, d.centerY, d.radius, from, from + M_PI);
        cairo_close_path(cr);
        SetGray(cr, 0);
        cairo_fill(cr);
    }
    circle();
    SetGray(cr, 0);
    cairo_set_line_width(cr, d.strokeWidth);
    cairo_stroke(cr);
}

}  // namespace

struct PangoPdfPrinter::Fonts {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    std::unordered_map<std::string, SetText> texts;

    Fonts() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        // One user unit is a point; metrics and positions as on paper, not snapped to a screen's
        // pixels.
        pango_cairo_context_set_resolution(context, 72);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
    }

    ~Fonts() {
        for (auto& [key, text] : texts) g_object_unref(text.layout);
        g_object_unref(context);
        g_object_unref(fontMap);
    }

    const SetText& Set(std::string_view utf8, TextFace face) {
        std::string key;
        key.reserve(utf8.size() + 1);
        key += static_cast<char>('0' + static_cast<int>(face));
        key.append(utf8);
        auto [at, added] = texts.try_emplace(std::move(key));
        if (!added) return at->second;
        SetText& set = at->second;
        set.layout = pango_layout_new(context);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family_static(font, kPageFontFamily);
        pango_font_description_set_weight(font, face == TextFace::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(font, face == TextFace::Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(font, kShapedSize * PANGO_SCALE);
        pango_layout_set_font_description(set.layout, font);
        pango_font_description_free(font);
        // A run is one line: a line feed in it is drawn, not obeyed.
        pango_layout_set_single_paragraph_mode(set.layout, TRUE);
        // Malformed UTF-8 (a damaged table) as U+FFFD per bad sequence.
        gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
        pango_layout_set_text(set.layout, valid, -1);
        g_free(valid);
        PangoRectangle logical;
        pango_layout_get_extents(set.layout, nullptr, &logical);
        set.width = static_cast<double>(logical.width) / PANGO_SCALE;
        set.baseline = static_cast<double>(pango_layout_get_baseline(set.layout)) / PANGO_SCALE;
        set.unshown = UnshownCharacters(set.layout);
        return set;
    }
};

PangoPdfPrinter::PangoPdfPrinter() : fonts_(std::make_unique<Fonts>()) {}

PangoPdfPrinter::~PangoPdfPrinter() = default;

double PangoPdfPrinter::Width(std::string_view utf8, TextFace face, double size) const {
    return fonts_->Set(utf8, face).width * size / kShapedSize;
}

std::string PangoPdfPrinter::Write(const PrintedPages& pages, std::u32string* unshown) {
    std::string bytes;
    const double width = pages.pages.empty() ? kA4WidthPoints : pages.pages.front().width;
    const double height = pages.pages.empty() ? kA4HeightPoints : pages.pages.front().height;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendBytes, &bytes, width, height);
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, pages.title.c_str());
    // An empty creation date leaves it out: the same pages, the same bytes.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    cairo_t* cr = cairo_create(surface);
    for (const PrintedPage& page : pages.pages) {
        cairo_pdf_surface_set_size(surface, page.width, page.height);
        for (const PageRect& r : page.rects) DrawRect(cr, r);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        for (const PageLine& l : page.lines) {
            SetGray(cr, l.gray);
            cairo_set_line_width(cr, l.width);
            cairo_move_to(cr, l.x1, l.y1);
            cairo_line_to(cr, l.x2, l.y2);
            cairo_stroke(cr);
        }
        for (const PageDisc& d : page.discs) DrawDisc(cr, d);
        for (const PageText& t : page.texts) {
            const SetText& set = fonts_->Set(t.text, t.face);
            const double scale = t.size / kShapedSize, width = set.width * scale;
            const double left = t.x - (t.align == TextAlign::Center ? width / 2 : t.align == TextAlign::Right ? width : 0);
            SetGray(cr, t.gray);
            cairo_save(cr);
            cairo_translate(cr, left, t.baseline - set.baseline * scale);
            cairo_scale(cr, scale, scale);
            cairo_move_to(cr, 0, 0);
            pango_cairo_show_layout(cr, set.layout);
            cairo_restore(cr);
            if (unshown)
                for (const char32_t c : set.unshown)
                    if (unshown->find(c) == std::u32string::npos) *unshown += c;
        }
        cairo_show_page(cr);
    }
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t written = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (drawn != CAIRO_STATUS_SUCCESS || written != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot write the PDF: ") +
                                 cairo_status_to_string(drawn != CAIRO_STATUS_SUCCESS ? drawn : written));
    return bytes;
}

}  // namespace chronel
