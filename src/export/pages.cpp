#include "export/pages.h"

#include <algorithm>

#include "export/export_output.h"
#include "export/file_names.h"
#include "export/picture_limits.h"
#include "export/png_encoding.h"
#include "platform/path_text.h"

namespace dolvane {

namespace {

using Pixel = RgbaPicture::Pixel;

// Cells of `side` with `spacing` between and around that fit along `length`.
int cellsAlong(int length, int side, int spacing) { return std::max(0, (length - spacing) / (side + spacing)); }

bool fits(const FrameGrid& g, int pageSize) { return g.width() <= pageSize && g.height() <= pageSize; }

// Row r of the page's cells with the spacing above it, enlarged by the grid's scale.
void composeBand(const FrameGrid& grid, const std::vector<RgbaPicture>& frames, int r, std::vector<Pixel>& band) {
  const int side = grid.side(), width = grid.width();
  band.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(side + grid.spacing),
              RgbaPicture::kTransparent);
  const int last = std::min(grid.count, (r + 1) * grid.columns);
  for (int i = r * grid.columns; i < last; ++i) {
    const RgbaPicture& f = frames[static_cast<std::size_t>(i)];
    const int x0 = grid.cell(i).x;
    for (int sy = 0; sy < kExportCell; ++sy) {
      Pixel* first = band.data() + static_cast<std::size_t>(grid.spacing + sy * grid.scale) * width + x0;
      Pixel* to = first;
      for (int sx = 0; sx < kExportCell; ++sx) to = std::fill_n(to, grid.scale, f.row(sy)[sx]);
      for (int k = 1; k < grid.scale; ++k) std::copy(first, to, first + static_cast<std::size_t>(k) * width);
    }
  }
}

// The page's colours in the order its rows show them. Enlarging repeats pixels and
// rows and so shows no colour sooner: the page at scale 1 shows them in that order.
std::optional<PngPalette> paletteOf(const FrameGrid& grid, const std::vector<RgbaPicture>& frames) {
  const FrameGrid small{grid.count, grid.columns, 1, grid.spacing};
  ColourCollector colours;
  std::vector<Pixel> band;
  for (int r = 0; r < small.rows(); ++r) {
    composeBand(small, frames, r, band);
    colours.add(band.data(), band.size());
  }
  return colours.palette();
}

PngBytes encodedPage(const FrameGrid& grid, const std::vector<RgbaPicture>& frames) {
  PngStream png(grid.width(), grid.height(), paletteOf(grid, frames));
  std::vector<Pixel> band;
  for (int r = 0; r < grid.rows(); ++r) {
    composeBand(grid, frames, r, band);
    png.writeRows(band.data(), grid.side() + grid.spacing);
  }
  const std::vector<Pixel> bottom(static_cast<std::size_t>(grid.width()) * grid.spacing, RgbaPicture::kTransparent);
  if (grid.spacing > 0) png.writeRows(bottom.data(), grid.spacing);
  return png.finish();
}

AtlasContent pageAtlas(const PagedExport& e, const Page& page) {
  AtlasContent a;
  a.frames.reserve(static_cast<std::size_t>(page.grid.count));
  for (int i = 0; i < page.grid.count; ++i)
    a.frames.push_back({page.first + i, page.grid.cell(i), e.durationMs ? e.durationMs(page.first + i) : 100});
  if (e.tags) a.tags = e.tags(page.first, page.grid.count);
  a.width = page.grid.width();
  a.height = page.grid.height();
  a.exportScale = page.grid.scale;
  a.source = e.source;
  return a;
}

std::string picturePathOf(const PagePlan& plan, const std::string& picturePath, int p) {
  return plan.paged() ? pagePicturePath(picturePath, p) : picturePath;
}

// The other pages' atlases, as the atlas of page p names them.
std::vector<std::string> relatedTo(const PagePlan& plan, const std::string& picturePath, int p) {
  std::vector<std::string> out;
  if (!plan.paged()) return out;
  for (int q = 0; q < static_cast<int>(plan.pages.size()); ++q)
    if (q != p) out.push_back(fileNameOf(atlasPathFor(pagePicturePath(picturePath, q))));
  return out;
}

}  // namespace

namespace {

PagePlan pagesOf(const FrameGrid& whole, int group, int pageSize) {
  PagePlan plan;
  if (fits(whole, pageSize)) {
    plan.pages.push_back({0, whole});
    return plan;
  }
  const int columns = std::min(whole.columns, cellsAlong(pageSize, whole.side(), whole.spacing));
  const long long cells = static_cast<long long>(columns) * cellsAlong(pageSize, whole.side(), whole.spacing);
  const int perPage = static_cast<int>(std::min<long long>(cells / group * group, whole.count));
  if (perPage <= 0) {
    plan.problem = "a page of " + std::to_string(pageSize) + " x " + std::to_string(pageSize) + " pixels cannot hold " +
                   std::to_string(group) + " frames of " + std::to_string(whole.side()) + " pixels";
    return plan;
  }
  for (int first = 0; first < whole.count; first += perPage) {
    const int count = std::min(perPage, whole.count - first);
    plan.pages.push_back({first, {count, std::min(columns, count), whole.scale, whole.spacing}});
  }
  return plan;
}

}  // namespace

PagePlan planPages(const FrameGrid& whole, int group, int pageSize) {
  PagePlan plan = pagesOf(whole, group, pageSize);
  // Every page but the last is as large as the first.
  if (plan.problem.empty())
    if (const auto passed = limitPassed(plan.pages.front().grid)) plan = {{}, "a page would be " + *passed};
  return plan;
}

std::string pagePicturePath(const std::string& picturePath, int page) {
  return withoutEnding(picturePath, ".png") + "-" + std::to_string(page) + ".png";
}

std::vector<std::string> pagedFiles(const PagePlan& plan, const std::string& picturePath, bool withAtlas) {
  std::vector<std::string> files;
  for (int p = 0; p < static_cast<int>(plan.pages.size()); ++p) {
    files.push_back(picturePathOf(plan, picturePath, p));
    if (withAtlas) files.push_back(atlasPathFor(files.back()));
  }
  if (withAtlas && plan.paged()) files.push_back(atlasPathFor(picturePath));
  return files;
}

std::optional<WriteFailure> stagePages(const PagedExport& e, WriteSet& set, PictureFiles& pictures) {
  const std::string base = frameBaseOf(e.picturePath);
  const std::string allPath = atlasPathFor(e.picturePath);
  const bool multi = e.withAtlas && e.plan.paged();
  const std::unique_ptr<StagedFile> allFile = multi ? set.stageInParts(allPath) : nullptr;
  SaveResult allWritten;
  MultiAtlas all([&](const std::string& text) {
    if (allWritten.ok()) allWritten = allFile->append(text);
  });
  std::vector<RgbaPicture> frames;
  for (int p = 0; p < static_cast<int>(e.plan.pages.size()); ++p) {
    const Page& page = e.plan.pages[static_cast<std::size_t>(p)];
    frames.clear();
    for (int i = 0; i < page.grid.count; ++i) {
      // A frame as it is exported, at 32 x 32: reaching the edge is the same before enlarging as after.
      const Picture frame = e.frames(page.first + i);
      frames.push_back(exportedPicture({{&frame}}, FrameGrid{1, 1, 1, 0}, e.key, e.outsideOnly));
    }
    const std::string path = picturePathOf(e.plan, e.picturePath, p);
    const PngBytes png = encodedPage(page.grid, frames);
    if (!png.ok()) return WriteFailure{path, png.error};
    if (const SaveResult r = pictures.stagePngBytes(set, png.bytes, path); !r.ok()) return WriteFailure{path, r.error};
    if (!e.withAtlas) continue;
    AtlasContent atlas = pageAtlas(e, page);
    atlas.related = relatedTo(e.plan, e.picturePath, p);
    const std::string atlasPath = atlasPathFor(path);
    if (const SaveResult r = set.stage(atlasPath, atlasJson(atlas, base, fileNameOf(path))); !r.ok())
      return WriteFailure{atlasPath, r.error};
    if (multi) all.addPage(atlas, fileNameOf(path));
    if (!allWritten.ok()) return WriteFailure{allPath, allWritten.error};
  }
  if (!multi) return std::nullopt;
  all.finish();
  if (allWritten.ok()) allWritten = allFile->finish();
  if (!allWritten.ok()) return WriteFailure{allPath, allWritten.error};
  return std::nullopt;
}

PagedExport pagedLayout(const ExportLayout& layout, int group, int pageSize) {
  PagedExport e;
  const int frames = static_cast<int>(layout.frameCells.size());
  e.plan = planPages({frames, std::clamp(frames, 1, layout.grid.columns), layout.grid.scale, layout.grid.spacing},
                     std::max(group, 1), pageSize);
  e.frames = [&layout](int n) {
    const CellSource& c = layout.cells[static_cast<std::size_t>(layout.frameCells[static_cast<std::size_t>(n)])];
    Picture out(kExportCell, kExportCell, kNoColour);
    if (c.picture)
      for (int y = 0; y < kExportCell; ++y)
        for (int x = 0; x < kExportCell; ++x) out.setPixel(x, y, c.picture->pixel(c.x + x, c.y + y));
    return out;
  };
  e.tags = [&layout](int first, int count) {
    std::vector<AtlasTag> tags;
    for (const AtlasTag& t : layout.tags)
      if (t.from >= first && t.to < first + count) tags.push_back(t);
    return tags;
  };
  e.durationMs = [&layout](int n) { return layout.durationOf(n); };
  e.source = layout.source;
  return e;
}

}  // namespace dolvane
