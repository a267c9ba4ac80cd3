// The HUD pass drawn for real with the generated HUD art from the run
// directory, read back from the window: where the heart and the counters
// stand and how they are tinted, which digits a count shows, the help image's
// fade, the menu image with its highlight band, and run-time text, one
// draw a string from the glyph atlas.
#include "game/render/RYStatusRender.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm> // Required for: std::max
#include <cmath>     // Required for: std::pow
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/QXLibrary.h"
#include "engine/render/QXScreenImage.h"
#include "engine/render/QXTexture2D.h"
#include "game/assets/RYAssets.h"
#include "game/render/RYScreenText.h"
#include "tests/support/TestWindow.h"

namespace {

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        loadTextureData();
        testing::internal::GetCapturedStdout();
        started = true;
    }
    return started;
}

struct Rgb {
    int r, g, b;
};

// The window's back buffer, bottom row first.
struct Frame {
    std::vector<unsigned char> pixels = std::vector<unsigned char>(800 * 600 * 4);

    void read() {
        glFinish();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    // The pixel under a point of normalised device coordinates.
    Rgb at(float x, float y) const {
        const int px = static_cast<int>((x + 1.0f) * 0.5f * 800.0f);
        const int py = static_cast<int>((y + 1.0f) * 0.5f * 600.0f);
        const unsigned char* p = &pixels[(py * 800 + px) * 4];
        return {p[0], p[1], p[2]};
    }
    // Summed colour of the rectangle between two corners (device coordinates).
    Rgb sum(float x0, float y0, float x1, float y1) const {
        Rgb total{0, 0, 0};
        for (int py = static_cast<int>((y0 + 1) * 300); py < static_cast<int>((y1 + 1) * 300); ++py)
            for (int px = static_cast<int>((x0 + 1) * 400); px < static_cast<int>((x1 + 1) * 400);
                 ++px) {
                const unsigned char* p = &pixels[(py * 800 + px) * 4];
                total.r += p[0];
                total.g += p[1];
                total.b += p[2];
            }
        return total;
    }
};

int lit(const Rgb& c) {
    return c.r + c.g + c.b;
}

// The same layout as RYScreenText, each glyph from its own image: advances
// from the widths of the string's beginnings, images padding-wide wider.
void drawGlyphByGlyph(const QXProgram& program, const std::string& text, float left, float bottom,
                      float height, const QXVec4& tint) {
    const float aspect = 600.0f / 800.0f, padding = 4.0f / 64.0f * height * aspect;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == ' ') continue;
        const QXTexture2D* glyph = GlyphTextures[static_cast<unsigned char>(text[k]) - firstGlyph];
        const float x = left - padding + RYScreenText::width(text.substr(0, k), height);
        const float w = static_cast<float>(glyph->width) / glyph->height * height * aspect;
        RYScreenText::drawImage(program, glyph, x, bottom, x + w, bottom + height, tint);
    }
}

struct StatusFixture : testing::Test {
    RYStatusRender hud;
    Frame frame;

    void SetUp() override {
        ASSERT_TRUE(startOnce());
        hud.init();
    }
    void clear() {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void hudFrame(int health, int gray, int destroy, int red) {
        clear();
        hud.begin();
        hud.drawHud(health, gray, destroy, red);
        hud.end();
        frame.read();
    }
    // The frame drawn by draw in the HUD pass over a black window.
    std::vector<unsigned char> drawn(const std::function<void(const QXProgram&)>& draw) {
        clear();
        hud.begin();
        draw(*qxLibrary.screenRenderProgram());
        hud.end();
        frame.read();
        return frame.pixels;
    }
    void menuFrame(int image, const QXVec4& low, const QXVec4& high) {
        clear();
        hud.begin();
        hud.drawMenu(image, low, high);
        hud.end();
        frame.read();
    }
};

TEST_F(StatusFixture, HeartStandsTopLeftWhiteAtFullHealthAndRedWhenLow) {
    hudFrame(4, 0, 0, 0);
    // Off the heart's centre lines, inside its upper left lobe.
    const Rgb full = frame.at(-0.84f, 0.84f);
    EXPECT_GT(full.r, 120);
    EXPECT_GT(full.g, 120);
    EXPECT_GT(full.b, 120);
    EXPECT_EQ(lit(frame.at(-0.5f, 0.5f)), 0) << "nothing between the heart and the counters";
    EXPECT_EQ(lit(frame.sum(-1.0f, -1.0f, 0.0f, 0.4f)), 0) << "the lower left stays empty";

    hudFrame(1, 0, 0, 0);
    const Rgb low = frame.sum(-0.95f, 0.6f, -0.65f, 1.0f);
    EXPECT_GT(low.r, 0);
    EXPECT_GT(low.r, 3 * low.g) << "a low heart is tinted (1, 0.25, 0.25)";
    EXPECT_GT(low.r, 3 * low.b);
}

TEST_F(StatusFixture, HeartPulsesFasterAndWiderAsHealthFalls) {
    hudFrame(4, 0, 0, 0);
    EXPECT_FLOAT_EQ(hud.pulseSpeed, 0.05f);
    EXPECT_FLOAT_EQ(hud.pulseAmplitude, 0.5f);
    EXPECT_FLOAT_EQ(hud.heartColour.y, 1.0f);
    EXPECT_EQ(hud.heartQuad.texture, HeartTextures[3]);
    // Over many frames the half-width stays within 0.1 +- 0.005 at full health.
    float widest = 0.0f, narrowest = 1.0f;
    for (int i = 0; i < 200; ++i) {
        hud.drawHud(4, 0, 0, 0);
        const float half = (hud.heartQuad.cornerB.x - hud.heartQuad.cornerA.x) * 0.5f;
        widest = std::max(widest, half);
        narrowest = std::min(narrowest, half);
    }
    EXPECT_NEAR(widest, 0.105f, 1e-4f);
    EXPECT_NEAR(narrowest, 0.095f, 1e-4f);

    hud.drawHud(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(hud.pulseSpeed, 0.2f);
    EXPECT_FLOAT_EQ(hud.pulseAmplitude, 3.125f);
    EXPECT_EQ(hud.heartQuad.texture, HeartTextures[0]);
    EXPECT_FLOAT_EQ(hud.heartColour.y, 0.25f);
    // Dead or beyond: the fourth heart, never an index outside the table.
    for (int health : {0, -3, 7}) {
        hud.drawHud(health, 0, 0, 0);
        EXPECT_EQ(hud.heartQuad.texture, HeartTextures[health > 0 ? 3 : 0]) << health;
    }
}

TEST_F(StatusFixture, CountersShowThreeDigitsClampedToTheirRange) {
    struct Case {
        int value, hundreds, tens, units;
    };
    const Case cases[] = {{7, 0, 0, 7},    {125, 1, 2, 5},   {999, 9, 9, 9},
                          {1000, 9, 9, 9}, {54321, 9, 9, 9}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        QXScreenImage quads[3];
        RYStatusRender::showDigits(c.value, quads);
        EXPECT_EQ(quads[0].texture, NumeralTextures[c.hundreds]) << c.value;
        EXPECT_EQ(quads[1].texture, NumeralTextures[c.tens]) << c.value;
        EXPECT_EQ(quads[2].texture, NumeralTextures[c.units]) << c.value;
    }
}

TEST_F(StatusFixture, CountersStandTopRightInTheirColours) {
    // The counters alone, without the plate under them (tested below).
    QXTexture2D* const plate = HudTexture;
    HudTexture = nullptr;
    hudFrame(4, 125, 3, 40);
    // Each counter's row: gray ammo blue at the top, destroy grey, red orange.
    const Rgb gray = frame.sum(0.85f, 0.9f, 1.0f, 1.0f);
    const Rgb destroy = frame.sum(0.85f, 0.8f, 1.0f, 0.9f);
    const Rgb red = frame.sum(0.85f, 0.7f, 1.0f, 0.8f);
    EXPECT_GT(gray.b, gray.g) << "a light blue";
    EXPECT_GT(gray.g, gray.r);
    EXPECT_GT(destroy.r, 0);
    EXPECT_NEAR(destroy.r, destroy.g, destroy.r / 50 + 8) << "a light grey";
    EXPECT_NEAR(destroy.b, destroy.g, destroy.b / 10 + 8);
    EXPECT_GT(red.r, red.g) << "an orange";
    EXPECT_GT(red.g, 2 * red.b);
    // The digits stop at the right edge and nothing is drawn left of them.
    EXPECT_EQ(lit(frame.sum(0.3f, 0.7f, 0.84f, 1.0f)), 0);
    // The three digits of 125 differ from those of 000.
    const Rgb shown125 = gray;
    hudFrame(4, 0, 3, 40);
    EXPECT_NE(frame.sum(0.85f, 0.9f, 1.0f, 1.0f).b, shown125.b);
    EXPECT_EQ(frame.sum(0.85f, 0.9f, 0.9f, 1.0f).b, frame.sum(0.9f, 0.9f, 0.95f, 1.0f).b)
        << "000 shows one image three times";
    HudTexture = plate;
}

TEST_F(StatusFixture, CountersStandOnADarkPlateWithTheirMissilesAndKeys) {
    // Over the brightest ground a block can give, the counters' corner stays dark.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    hud.begin();
    hud.drawHud(4, 0, 0, 0);
    hud.end();
    frame.read();
    const int pixelsPerRow = 400 * 0.2f * 300 * 0.08f; // the icon part of one counter's row
    Rgb icons[3];
    for (int k = 0; k < 3; ++k) {
        const float bottom = 0.9f - 0.1f * k;
        icons[k] = frame.sum(0.58f, bottom + 0.01f, 0.78f, bottom + 0.09f);
        EXPECT_LT(lit(icons[k]), 3 * 255 * pixelsPerRow / 2) << "row " << k << ": no plate";
        EXPECT_GT(lit(icons[k]), 3 * 20 * pixelsPerRow / 10) << "row " << k << ": no icon";
        // The key's cap: light on the dark plate, between missile and digits.
        const Rgb cap = frame.sum(0.76f, bottom + 0.03f, 0.79f, bottom + 0.07f);
        EXPECT_GT(lit(cap), 3 * 100 * (12 * 12)) << "row " << k << ": no key";
    }
    // Gray missile (top) with the blue trail of the blocks it leaves, the
    // red missile (bottom) red, the destroy missile between them dark.
    auto blueness = [](const Rgb& c) { return c.b - c.r; };
    auto redness = [](const Rgb& c) { return c.r - c.b; };
    EXPECT_GT(blueness(icons[0]), blueness(icons[1]));
    EXPECT_GT(redness(icons[2]), redness(icons[0]));
    EXPECT_GT(redness(icons[2]), redness(icons[1]));
    // Left of the plate the ground shows untouched.
    EXPECT_EQ(lit(frame.at(0.5f, 0.9f)), 3 * 255);
}

// The relative luminance of a colour as the WCAG defines it (sRGB).
double luminance(const Rgb& c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The contrast of a counter's digits against the plate behind them, from the
// pixels of its digit area: the plate is the area's commonest colour, the
// digits' colour the faint end (tenth percentile) of their fill, the pixels
// brighter than half the brightest, so shading and edges count against it.
double counterContrast(const Frame& frame, float bottom) {
    std::map<std::tuple<int, int, int>, int> colours;
    std::vector<std::pair<double, Rgb>> pixels;
    // A few pixels in from the area's edges, where the plate's rim lets the
    // ground through at the top of the screen and at its right edge.
    for (int py = static_cast<int>((bottom + 1) * 300) + 4;
         py < static_cast<int>((bottom + 0.1f + 1) * 300) - 4; ++py)
        for (int px = static_cast<int>(1.85f * 400) + 2; px < 796; ++px) {
            const unsigned char* p = &frame.pixels[(py * 800 + px) * 4];
            const Rgb c{p[0], p[1], p[2]};
            ++colours[{c.r, c.g, c.b}];
            pixels.emplace_back(luminance(c), c);
        }
    const auto plate = std::max_element(colours.begin(), colours.end(),
                                        [](auto& a, auto& b) { return a.second < b.second; });
    const Rgb back{std::get<0>(plate->first), std::get<1>(plate->first), std::get<2>(plate->first)};
    double brightest = 0.0;
    for (const auto& p : pixels)
        brightest = std::max(brightest, p.first);
    std::vector<double> fill;
    for (const auto& p : pixels)
        if (p.first > 0.5 * brightest) fill.push_back(p.first);
    if (fill.empty()) return 0.0;
    std::sort(fill.begin(), fill.end());
    const double digits = fill[fill.size() / 10];
    return (std::max(digits, luminance(back)) + 0.05) / (std::min(digits, luminance(back)) + 0.05);
}

TEST_F(StatusFixture, EveryCountersDigitsStandOutFromThePlateByAtLeast4Point5To1) {
    // Over the darkest and the brightest ground a level can put behind the
    // plate, with every digit drawn (888) and with a thin one (111).
    for (const float ground : {0.0f, 1.0f})
        for (const int value : {888, 111}) {
            glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
            glClearColor(ground, ground, ground, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            hud.begin();
            hud.drawHud(4, value, value, value);
            hud.end();
            frame.read();
            const char* const names[3] = {"gray", "destroy", "red"};
            for (int k = 0; k < 3; ++k)
                EXPECT_GE(counterContrast(frame, 0.9f - 0.1f * k), 4.5)
                    << names[k] << " counter showing " << value << " over ground " << ground;
        }
}

TEST_F(StatusFixture, AnEmptyCounterFlashesRedOnceAndSettles) {
    const auto row = [&](int k) {
        return frame.sum(0.56f, 0.9f - 0.1f * k, 1.0f, 1.0f - 0.1f * k);
    };
    const auto redness = [](const Rgb& c) { return c.r - c.g; };
    hudFrame(4, 0, 0, 0);
    const Rgb calm[3] = {row(0), row(1), row(2)};
    hud.flashCounter(1); // the destroy counter, the middle row
    hudFrame(4, 0, 0, 0);
    const int full = redness(row(1));
    EXPECT_GT(full, redness(calm[1]) + 400 * 30) << "the flashed row turns red";
    for (int k : {0, 2}) {
        EXPECT_EQ(row(k).r, calm[k].r) << "row " << k << " does not flash";
        EXPECT_EQ(row(k).b, calm[k].b) << "row " << k << " does not flash";
    }
    // It fades: weaker half way, gone after its frames, and it does not come back.
    for (int i = 1; i < RYStatusRender::flashFrames / 2; ++i)
        hud.drawHud(4, 0, 0, 0);
    hudFrame(4, 0, 0, 0);
    const int half = redness(row(1));
    EXPECT_LT(half, full);
    EXPECT_GT(half, redness(calm[1]));
    for (int i = 0; i < RYStatusRender::flashFrames; ++i)
        hud.drawHud(4, 0, 0, 0);
    hudFrame(4, 0, 0, 0);
    EXPECT_EQ(row(1).r, calm[1].r);
    EXPECT_EQ(row(1).g, calm[1].g);
    EXPECT_FLOAT_EQ(hud.flashStrength(1), 0.0f);
    // Only the three counters flash.
    hud.flashCounter(3);
    hud.flashCounter(-1);
    EXPECT_FLOAT_EQ(hud.flashStrength(3), 0.0f);
    EXPECT_FLOAT_EQ(hud.flashStrength(-1), 0.0f);
}

TEST_F(StatusFixture, HelpImageFadesInHoldsFadesOutAndIsReplaced) {
    QXTexture2D* image = HeartTextures[3]; // any image will do; a white one reads clearly
    hud.showHelpImage(image);
    const RYStatusOverlay& overlay = hud.overlays[0];
    ASSERT_TRUE(overlay.active);
    EXPECT_FLOAT_EQ(overlay.quad.cornerA.y, -1.0f);
    EXPECT_FLOAT_EQ(overlay.quad.cornerB.y, -0.5f);

    hudFrame(4, 0, 0, 0);
    EXPECT_NEAR(overlay.quad.tint.w, 1.0f / 240.0f, 1e-6f);
    const int faint = lit(frame.sum(-0.5f, -0.9f, 0.5f, -0.6f));
    for (int i = 1; i < 240; ++i)
        hud.drawHud(4, 0, 0, 0);
    EXPECT_NEAR(overlay.quad.tint.w, 239.0f / 240.0f, 1e-6f) << "the last fade-in step holds";
    hudFrame(4, 0, 0, 0);
    const int held = lit(frame.sum(-0.5f, -0.9f, 0.5f, -0.6f));
    EXPECT_GT(held, 50 * (faint + 1)) << "the image shows over the bottom quarter";
    EXPECT_EQ(lit(frame.sum(-0.5f, -0.45f, 0.5f, 0.3f)), 0) << "and only there";

    // Counter 1 now: 239 more frames of hold, then 240 of fading out.
    for (int i = 0; i < 239; ++i)
        hud.drawHud(4, 0, 0, 0);
    EXPECT_NEAR(overlay.quad.tint.w, 239.0f / 240.0f, 1e-6f);
    for (int i = 0; i < 240; ++i)
        hud.drawHud(4, 0, 0, 0);
    EXPECT_NEAR(overlay.quad.tint.w, 0.0f, 1e-6f);
    EXPECT_TRUE(overlay.active);
    hudFrame(4, 0, 0, 0);
    EXPECT_FALSE(overlay.active);
    EXPECT_EQ(lit(frame.sum(-0.5f, -0.9f, 0.5f, -0.6f)), 0);

    // A new image while one fades out starts over at once.
    hud.showHelpImage(image);
    for (int i = 0; i < 600; ++i)
        hud.drawHud(4, 0, 0, 0);
    QXTexture2D* other = HeartTextures[0];
    hud.showHelpImage(other);
    EXPECT_TRUE(overlay.active);
    EXPECT_EQ(overlay.counter, -240);
    EXPECT_EQ(overlay.quad.texture, other);
}

TEST_F(StatusFixture, MenuImageWithTheBandOverTheSelectedItem) {
    const QXVec4 low(-0.4f, -0.1f, 0.0f, 1.0f), high(0.4f, 0.1f, 0.0f, 1.0f);
    const QXVec4 offLow(-0.4f, -0.9f, 0.0f, 1.0f), offHigh(0.4f, -0.7f, 0.0f, 1.0f);
    menuFrame(0, offLow, offHigh);
    const Rgb withoutBand = frame.sum(-0.3f, -0.05f, 0.3f, 0.05f);
    EXPECT_GT(lit(frame.sum(-1.0f, -1.0f, 1.0f, 1.0f)), 0)
        << "the main menu image fills the screen";
    menuFrame(0, low, high);
    const Rgb withBand = frame.sum(-0.3f, -0.05f, 0.3f, 0.05f);
    EXPECT_NE(lit(withBand), lit(withoutBand)) << "the band shows over the selected item";

    // The start screen has no band, wherever its corners are.
    menuFrame(10, offLow, offHigh);
    const int startOff = lit(frame.sum(-0.3f, -0.05f, 0.3f, 0.05f));
    menuFrame(10, low, high);
    EXPECT_EQ(lit(frame.sum(-0.3f, -0.05f, 0.3f, 0.05f)), startOff);

    // An image number outside the table draws no image (and reads nothing past it).
    menuFrame(99, offLow, offHigh);
    EXPECT_EQ(lit(frame.sum(-1.0f, -0.6f, 1.0f, 1.0f)), 0);
    menuFrame(-1, offLow, offHigh);
    EXPECT_EQ(lit(frame.sum(-1.0f, -0.6f, 1.0f, 1.0f)), 0);
}

} // namespace

TEST_F(StatusFixture, TextIsOneDrawAStringAndLooksAsItsGlyphsOneByOne) {
    const std::string text = "Level 21: Quartz jumps {over} the_gap?";
    struct Case {
        float height;
        QXVec4 tint;
    };
    const Case cases[] = {{0.22f, QXVec4(1.0f, 0.8f, 0.25f, 1.0f)},
                          {0.07f, QXVec4(0.65f, 0.82f, 1.0f, 1.0f)},
                          {0.11f, QXVec4(1.0f, 1.0f, 1.0f, 0.4f)}};
    // The first string builds the atlas (a copy per glyph); later ones only draw.
    drawn([&](const QXProgram& program) {
        RYScreenText::draw(program, text, -0.95f, -0.1f, 0.1f, cases[0].tint);
    });
    for (const Case& c : cases) {
        long long draws = 0;
        const std::vector<unsigned char> batched = drawn([&](const QXProgram& program) {
            const long long before = QXScreenImage::drawCount;
            RYScreenText::draw(program, text, -0.95f, -0.1f, c.height, c.tint);
            draws = QXScreenImage::drawCount - before;
        });
        const std::vector<unsigned char> single = drawn([&](const QXProgram& program) {
            drawGlyphByGlyph(program, text, -0.95f, -0.1f, c.height, c.tint);
        });
        EXPECT_EQ(draws, 1) << "height " << c.height;
        ASSERT_EQ(batched.size(), single.size());
        int worst = 0, lit = 0;
        for (size_t i = 0; i < batched.size(); ++i) {
            worst = std::max(worst, std::abs(batched[i] - single[i]));
            lit += batched[i] > 120;
        }
        // Only the rounding of the texture coordinates differs.
        EXPECT_LE(worst, 3) << "height " << c.height;
        EXPECT_GT(lit, 500) << "height " << c.height; // the text is there at all
    }
}
