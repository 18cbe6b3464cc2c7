#include <sstream>
#include <thread>

#include "easel.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/textures.h"

namespace bw {
namespace {

using Drawing = Easel;

constexpr Color kPureRed{1, 0, 0}, kPureGreen{0, 1, 0}, kPureBlue{0, 0, 1};

MATCHER_P(IsAbout, pixel, fmt::format("is about {:08x}", static_cast<std::uint32_t>(pixel))) {
  *result_listener << fmt::format("{:08x}", arg);
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(pixel >> shift & 0xff)) <= 2;
  });
}

// How many pixels of two drawings of the same size differ by more than a level, as triangles that split a quad
// otherwise may round.
int Differences(const Bitmap& one, const Bitmap& other) {
  const auto isFar = [](std::uint32_t a, std::uint32_t b) {
    return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
      return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > 1;
    });
  };
  int differences = 0;
  for (std::size_t i = 0; i < one.pixels.size(); ++i) differences += isFar(one.pixels[i], other.pixels.at(i));
  return differences;
}

TEST_F(Drawing, GoesBySortOrderThenDepthThenTreeOrder) {
  ColorRect& first = AddRect(root, kPureRed, {50, 50});
  ColorRect& second = AddRect(root, kPureGreen, {50, 50});
  const auto top = [this] { return Draw(), PixelAt(0, 0); };
  EXPECT_EQ(top(), kGreen);
  first.gameObject().localPosition.z = -1;
  EXPECT_EQ(top(), kRed);
  second.sortingOrder = 1;
  EXPECT_EQ(top(), kGreen);
  second.gameObject().SetActive(false);
  EXPECT_EQ(top(), kRed);
}

// Whether its soft edge rounds to just outside the texture depends on the texture's size.
TEST_F(Drawing, ShowsATurnedPictureOfAnySize) {
  constexpr int kSizes = 64;
  const auto place = [](int i) { return Vec3{i % 8 * 120 - 420, i / 8 * 120 - 420, 0}; };
  for (int i = 0; i < kSizes; ++i) {
    Bitmap bitmap({10 + i, 10 + i});
    std::ranges::fill(bitmap.pixels, kRed);
    Sprite& sprite = AddSprite(root, "", place(i));
    sprite.SetImage(std::make_shared<const Image>(std::move(bitmap)));
    sprite.gameObject().localRotation = 3;
  }
  Draw();
  for (int i = 0; i < kSizes; ++i) EXPECT_EQ(PixelAt(place(i).x, place(i).y), kRed) << 10 + i;
}

TEST_F(Drawing, BlendsFadesAndAdds) {
  AddRect(root, kPureGreen, {400, 50});
  AddSprite(root, "halfBlue", {-100, 0, 0});
  AddSprite(root, "red").color.a = 0.5f;
  AddGlow(root, "red", kWhite, {100, 0, 0});
  Draw();
  EXPECT_THAT(PixelAt(-100, 0), IsAbout(0x007f80));
  EXPECT_THAT(PixelAt(0, 0), IsAbout(0x807f00));
  EXPECT_THAT(PixelAt(100, 0), IsAbout(0xffff00));
}

TEST_F(Drawing, TurnsAndScalesASpriteAboutItsPivot) {
  AddSprite(root, "tip", {100, 0, 0});
  root.localRotation = 90;
  root.SetScale(2);
  Draw();
  EXPECT_LT(Length(PaintedArea().min - Vec2{-40, 200}), 3);
  EXPECT_LT(Length(PaintedArea().max - Vec2{40, 280}), 3);
}

TEST_F(Drawing, SlicesKeepTheirBordersAndTilesRepeat) {
  AddSliced(root, "frame", {400, 200});
  AddTiled(root, "frame", {100, 40}, {50, -300, 0});
  Draw();
  const std::vector<std::pair<Vec2, std::uint32_t>> expected{
      {{-192, 0}, kRed},   {{-180, 0}, kBlue},     {{0, 86}, kGreen},    {{0, 76}, kBlue},
      {{198, -98}, kBlue}, {{202, 0}, kUnpainted}, {{5, -310}, kRed},    {{39, -310}, kBlue},
      {{40, -310}, kRed},  {{85, -310}, kRed},     {{95, -285}, kGreen}, {{102, -310}, kUnpainted}};
  for (const auto& [at, pixel] : expected) EXPECT_THAT(PixelAt(at.x, at.y), IsAbout(pixel)) << at.x << " " << at.y;
}

TEST_F(Drawing, MasksNestAndLeaveOthersAlone) {
  GameObject& outer = root.AddChild("outer", {100, 0, 0});
  outer.Add<Mask>(Vec2{200, 200});
  GameObject& inner = outer.AddChild("inner");
  inner.Add<Mask>(Vec2{400, 100}, Vec2{0, 20});
  AddRect(inner, kPureRed, {1000, 1000});
  Draw();
  EXPECT_EQ(PaintedArea(), (Rect{{0, -30}, {200, 70}}));

  AddRect(root, kPureBlue, {10, 10}, {-300, 0, 0}, 1);
  Draw();
  EXPECT_EQ(PixelAt(-300, 0), kBlue);
}

TEST_F(Drawing, ATranslucentLineIsEvenAtItsJoinsAndItsCapPointsOnward) {
  RegisterEndCap("Arrow", {.line = "red", .front = "tip"});
  auto& line = root.Add<LineRenderer>();
  line.points = {{0, 0}, {300, 0}, {300, 0}, {0, 300}, {0, 500}};
  line.width = 40;
  line.color.a = 50 / 255.0f;
  line.SetEndCap("Arrow");
  Draw();
  EXPECT_THAT(std::ranges::max(screen.pixels), IsAbout(0x320000));
  EXPECT_THAT(PixelAt(325, -12), IsAbout(0x320000)) << "the outer corner is filled";
  EXPECT_THAT(PixelAt(0, 530), IsAbout(0x003200));
}

TEST_F(Drawing, AFrameDiffersFromTheLastOnlyWhenSomethingVisibleHasChanged) {
  Text& text = AddText(root, "10", {});
  Sprite& outside = AddSprite(root, "red", {5000, 0, 0});
  DrawList before, after;
  before.Collect();
  outside.gameObject().localPosition.y = 30;
  after.Collect();
  EXPECT_TRUE(before == after);
  text.SetText("01");
  after.Collect();
  EXPECT_FALSE(before == after);
}

TEST_F(Drawing, TexturesSuitTheScreenAndComeBackAfterARelease) {
  camera.orthographicSize *= 2;
  AddSprite(root, "red");
  Sprite& passing = AddSprite(root, "tip", {100, 0, 0});
  Draw();
  constexpr std::size_t kHalvedSprite = 20 * 20 * 4;
  EXPECT_EQ(TextureBytes(), 2 * kHalvedSprite);

  passing.gameObject().SetActive(false);
  Draw();
  ReleaseUnusedTextures();
  EXPECT_EQ(TextureBytes(), kHalvedSprite);
  ReleaseTexture("red");
  EXPECT_EQ(TextureBytes(), 0u);
  Draw();
  EXPECT_EQ(PixelAt(0, 0), kRed);
}

TEST_F(Drawing, ArtOutOfSightIsLoadedAheadAndShowsWhenItComesIntoSight) {
  GameObject& early = AddSprite(root, "red", {0, 100'000, 0}).gameObject();
  Draw();
  // Whether or not it has been unpacked by now.
  early.localPosition = {0, 0, 0};
  Draw();
  EXPECT_EQ(PixelAt(0, 0), kRed);

  AddSprite(root, "tip", {0, 100'000, 0});
  const std::size_t before = TextureBytes();
  for (int frame = 0; frame < 500 && TextureBytes() == before; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Draw();
  }
  EXPECT_GT(TextureBytes(), before);
}

TEST_F(Drawing, ArtNewToASceneThatShowsComesAFrameLaterWhereTheScenesFirstFrameCameWhole) {
  graphics.showsNewArtLater = true;
  const auto paint = [&] {
    Draw();
    return graphics.wasLastShotWhole;
  };
  AddSprite(root, "red");
  EXPECT_TRUE(paint());
  EXPECT_EQ(PixelAt(0, 0), kRed);

  AddSprite(root, "tip", {100, 0, 0});
  EXPECT_FALSE(paint());
  EXPECT_EQ(PixelAt(110, 0), kUnpainted);
  EXPECT_EQ(PixelAt(0, 0), kRed);
  for (int frame = 0; frame < 500 && !paint(); ++frame) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(PixelAt(110, 0), kGreen);
}

TEST_F(Drawing, ALargePictureComesWholeThoughItIsMadeInBands) {
  graphics.showsNewArtLater = true;
  AddSprite(root, "red");
  Draw();
  AddSprite(root, "wide", {0, 0, 0});
  for (int frame = 0; frame < 500 && (Draw(), !graphics.wasLastShotWhole); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(graphics.wasLastShotWhole);
  for (const float x : {-349.5f, 0.0f, 349.5f}) {
    EXPECT_EQ(PixelAt(x, 249.5f), kRed) << x;
    EXPECT_EQ(PixelAt(x, 0.5f), kRed) << x;
    EXPECT_EQ(PixelAt(x, -0.5f), kBlue) << x;
    EXPECT_EQ(PixelAt(x, -249.5f), kBlue) << x;
  }
  EXPECT_EQ(PixelAt(0, 251), kUnpainted);
  EXPECT_EQ(PixelAt(0, -251), kUnpainted);
}

// Small pictures share textures, and one takes the room that another has left: none shows any of its neighbours, even
// where a turned picture's smoothed edges take in the texels around it.
TEST_F(Drawing, APictureInTheRoomOfAnotherShowsNothingOfIt) {
  Sprite& patch = AddSprite(root, "redPatch", {-5, 0, 0});
  AddSprite(root, "halfBlue", {200, 0, 0});
  Draw();
  patch.gameObject().SetActive(false);
  ReleaseTexture("redPatch");
  AddSprite(root, "tip").gameObject().localRotation = 90;
  Draw();
  EXPECT_EQ(PixelAt(0, 20), kGreen);
  for (const Vec2 outside : {Vec2{0, 40.5f}, Vec2{20.5f, 20}, Vec2{-20.5f, 20}, Vec2{0, -0.5f}}) {
    EXPECT_EQ(PixelAt(outside.x, outside.y), kUnpainted) << outside.x << " " << outside.y;
  }
  EXPECT_THAT(PixelAt(200, 0), IsAbout(0x000080));
}

// The two sprites share a texture, so they would be one draw but for the square between them that both overlap.
TEST_F(Drawing, PicturesThatShareATextureStayInOrderWithWhatLiesBetween) {
  AddSprite(root, "redPatch");
  AddRect(root, kPureBlue, {30, 30}, {30, 0, 0});
  AddSprite(root, "tip", {35, 0, 0});
  AddSprite(root, "redPatch", {-200, 0, 0});
  Draw();
  EXPECT_EQ(PixelAt(20, 0), kBlue);
  EXPECT_EQ(PixelAt(40, 0), kGreen);
  EXPECT_EQ(PixelAt(-200, 0), kRed);
}

// A background that stays as it is for a while is painted once, and then stands in for its layers. Frames look the
// same either way, with what moves over it in its place, and a change to the background shows at once.
TEST_F(Drawing, AStillBackgroundLooksTheSameAndAChangeToItShowsAtOnce) {
  AddRect(root, kPureRed, {4000, 5000});
  // Half blue over the right half of the screen, and a green veil over the top half.
  AddSprite(root, "halfBlue", {1000, 0, 0}).gameObject().localScale = {50, 125};
  ColorRect& veil = AddRect(root, kPureGreen.WithA(0.5f), {4000, 2500}, {0, 1250, 0});
  Sprite& mover = AddSprite(root, "tip");
  const auto expectQuarters = [this](std::uint32_t topLeft, std::uint32_t topRight) {
    EXPECT_THAT(PixelAt(-300, 500), IsAbout(topLeft));
    EXPECT_THAT(PixelAt(300, 500), IsAbout(topRight));
    EXPECT_EQ(PixelAt(-300, -500), kRed);
    EXPECT_THAT(PixelAt(300, -500), IsAbout(0x800080));
  };
  // Long enough for the background to settle.
  for (int frame = 0; frame < 60; ++frame) {
    mover.gameObject().localPosition = {frame * 5 - 150, -300, 0};
    Draw();
  }
  EXPECT_EQ(PixelAt(165, -300), kGreen);
  EXPECT_THAT(PixelAt(100, -300), IsAbout(0x800080));
  expectQuarters(0x808000, 0x408040);
  veil.color = kPureRed.WithA(0.5f);
  Draw();
  expectQuarters(0xff0000, 0xc00040);
  veil.gameObject().SetActive(false);
  Draw();
  expectQuarters(0xff0000, 0x800080);
}

// A picture is drawn without those of its corners that show nothing. Its faintly marked twin keeps them, but the mark
// shows nothing on black either, so the two must look the same, turned and grown, smoothing and all.
TEST_F(Drawing, APictureLooksTheSameWithoutItsClearCorners) {
  const auto disc = [](bool isMarked) {
    constexpr int kSide = 128;
    Bitmap bitmap({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const bool isIn = Length(Vec2{x + 0.5f, y + 0.5f} - Vec2{64, 64}) < 62;
        const bool isCorner = (x == 0 || x == kSide - 1) && (y == 0 || y == kSide - 1);
        bitmap.pixels[y * kSide + x] = isIn ? kRed : isMarked && isCorner ? 0x01000000 : 0;
      }
    }
    return std::make_shared<const Image>(std::move(bitmap));
  };
  Sprite& sprite = AddSprite(root, "", {3.3f, -2.7f, 0});
  sprite.gameObject().localRotation = 20;
  sprite.gameObject().SetScale(1.7f);
  sprite.SetImage(disc(true));
  Draw();
  const Bitmap marked = screen;
  sprite.SetImage(disc(false));
  Draw();
  EXPECT_EQ(Differences(screen, marked), 0);
  EXPECT_EQ(PixelAt(3.3f, -2.7f), kRed);
}

// What lies under the opaque middle of a later picture is left undrawn. Each card's twin, a hair less than opaque,
// looks the same but covers nothing, so the two boards must look the same: over red, over a round glow that is drawn
// without its clear corners, under a clip, grown, mirrored and over a translucent shadow.
TEST_F(Drawing, WhatAnOpaquePictureHidesIsLeftUndrawnUnseen) {
  const auto picture = [](glm::ivec2 size, auto paint) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) bitmap.pixels[y * size.x + x] = paint(x, y);
    }
    return std::make_shared<const Image>(std::move(bitmap));
  };
  const auto glow = picture({300, 300}, [](int x, int y) {
    const auto light = static_cast<std::uint32_t>(
        std::lround(255 * Clamp01(1 - Length(Vec2{x + 0.5f, y + 0.5f} - Vec2{150, 150}) / 150)));
    return light << 24 | light << 16 | light / 2 << 8;
  });
  // Opaque within an edge of two translucent texels, with a pattern that shows where each texel lands.
  const auto card = picture({90, 130}, [](int x, int y) {
    const std::uint32_t pattern = static_cast<std::uint32_t>(x * 2) << 8 | static_cast<std::uint32_t>(y);
    return std::min({x, y, 89 - x, 129 - y}) >= 2 ? 0xff000000 | pattern : 0x40000000 | (pattern >> 2 & 0x3f3f);
  });
  AddSprite(root, "red").gameObject().SetScale(20);
  AddSprite(root, "", {10, 0, 0}).SetImage(glow);
  AddSprite(root, "halfBlue", {60, 40, 0}).gameObject().SetScale(3);
  GameObject& clipped = root.AddChild("clipped", {-120, 60, 0});
  clipped.Add<Mask>(Vec2{100, 60});
  std::vector<Sprite*> cards{&AddSprite(root, "", {40.3f, 30.6f, 0}), &AddSprite(clipped, ""),
                             &AddSprite(root, "", {110, -90, 0})};
  cards[0]->gameObject().SetScale(1.3f);
  cards[2]->gameObject().localScale = {-1, 1};
  for (Sprite* each : cards) {
    each->SetImage(card);
    each->sortingOrder = 1;
  }
  for (Sprite* each : cards) each->color.a = 0.999f;
  Draw();
  const Bitmap uncovered = screen;
  for (Sprite* each : cards) each->color.a = 1;
  Draw();
  EXPECT_EQ(Differences(screen, uncovered), 0);
}

TEST(Bitmaps, AreOpaqueFromAsFarInAsTheDeepestPixelThatLetsLightThrough) {
  Bitmap bitmap({20, 12});
  // Clear, so half the shorter side.
  EXPECT_EQ(bitmap.OpaqueInset(), 6);
  std::ranges::fill(bitmap.pixels, kRed);
  EXPECT_EQ(bitmap.OpaqueInset(), 0);
  // Translucent, two rows from the bottom; then a pixel at the right that lets light add.
  bitmap.pixels[9 * 20 + 5] = 0x80800000;
  EXPECT_EQ(bitmap.OpaqueInset(), 3);
  bitmap.pixels[5 * 20 + 15] = 0x00200000;
  EXPECT_EQ(bitmap.OpaqueInset(), 5);
}

TEST(Bitmaps, CornersAreClearUpToTheFirstColouredPixelOnEachDiagonal) {
  // Clear, so each is half the shorter side.
  Bitmap bitmap({20, 12});
  EXPECT_EQ(bitmap.EmptyCorners(), (std::array{6, 6, 6, 6}));
  // Two pixels near the top left, and light without coverage in the bottom right corner.
  bitmap.pixels[1 * 20 + 3] = kRed;
  bitmap.pixels[2 * 20 + 0] = kRed;
  bitmap.pixels[11 * 20 + 19] = 0x00200000;
  EXPECT_EQ(bitmap.EmptyCorners(), (std::array{6, 0, 6, 2}));
  bitmap.pixels[11 * 20 + 4] = kGreen;
  EXPECT_EQ(bitmap.EmptyCorners()[0], 4);
}

TEST(BakedSprites, ShrinkByAveragingAndAreEmptyWhenCutShort) {
  // Taller than one band of the file. Only the middle column is painted, with a green that grows downwards.
  Bitmap bitmap({3, 70});
  for (int y = 0; y < 70; ++y) bitmap.pixels[3 * y + 1] = 0xf0000000 | (3 * y) << 8;
  const std::string bytes = Pack(bitmap);
  const auto unpack = [](const std::string& file, glm::ivec2 limit) {
    std::istringstream stream(file);
    return Unpack(stream, limit);
  };
  EXPECT_EQ(unpack(bytes, {100, 100}).pixels, bitmap.pixels);

  const Bitmap shrunk = unpack(bytes, {2, 14});
  ASSERT_EQ(shrunk.size, glm::ivec2(2, 14));
  for (int y = 0; y < 14; ++y) {
    for (int x : {0, 1}) EXPECT_EQ(shrunk.at(x, y), 0x50000000u | (5 * y + 2) << 8) << x << "," << y;
  }
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_TRUE(unpack(bytes.substr(0, length), {2, 14}).empty()) << length;
  }
}

TEST(BakedSprites, AreLittleEndianOnEveryMachine) {
  // Three by two pixels of 24 different bytes, which LZ4 keeps as one run of literals.
  const std::string file(
      "\x03\0\0\0"
      "\x02\0\0\0"
      "\x1a\0\0\0"
      "\xf0\x09"
      "\x00\x01\x02\x83\x04\x05\x06\x87\x08\x09\x0a\x8b"
      "\x0c\x0d\x0e\x8f\x10\x11\x12\x93\x14\x15\x16\x97",
      38);
  std::istringstream stream(file);
  const Bitmap bitmap = Unpack(stream, {100, 100});
  ASSERT_EQ(bitmap.size, glm::ivec2(3, 2));
  EXPECT_THAT(bitmap.pixels,
              testing::ElementsAre(0x83020100, 0x87060504, 0x8b0a0908, 0x8f0e0d0c, 0x93121110, 0x97161514));
  EXPECT_EQ(Pack(bitmap), file);
}

TEST_F(Drawing, MissingArtIsReportedWithoutDrawing) {
  AddSprite(root, "");
  AddSprite(root, "red").SetSprite("ghost");
  AddParticles(root, {.sprite = "wisp"});
  EXPECT_THAT(Problems(), testing::ElementsAre("missing sprite: ghost", "missing sprite: wisp"));
  ClearProblems();
}

TEST_F(Drawing, DownloadedImagesAreShownButHostileOnesRefused) {
  const std::string png = graphics.art().Find("halfBlue")->Rasterize({40, 40}).EncodePng();
  const auto image = Image::Decode(png);
  ASSERT_TRUE(image);
  AddSprite(root, "").SetImage(Image::Decode(image->EncodePng()));
  Draw();
  EXPECT_THAT(PixelAt(0, 0), IsAbout(0x000080));

  const std::string tooWide = Bitmap({Image::kLongestSide + 1, 1}).EncodePng();
  const std::string otherFormat = std::string("P6 1 1 255\nabc");
  // After its header, a chunk that claims megabytes: the loader would read them from nowhere for ever.
  const std::string overlong = png.substr(0, 33) +
                               std::string(
                                   "\0\x72\0\x06"
                                   "bKGD",
                                   8) +
                               png.substr(33);
  for (const std::string& bytes :
       {std::string(), png.substr(0, 60), tooWide, otherFormat, std::string("\xff\xd8\xff"), overlong}) {
    EXPECT_FALSE(Image::Decode(bytes)) << bytes.size();
  }
}

}  // namespace
}  // namespace bw
