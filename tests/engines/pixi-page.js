// In the page: runs the README's PixiJS example, then loads every output with
// Assets.load and returns, per tag of spritesheet.animations, the pixels of each
// texture cut from the picture PixiJS loaded; then the paged batch through its pages' related packs.
/* global PIXI */
'use strict';

function base64Of(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

// What a texture shows: its frame of the loaded picture, in the picture's pixels.
function pixelsOf(texture) {
  const r = texture.source.resolution;
  const { x, y, width, height } = texture.frame;
  const canvas = document.createElement('canvas');
  canvas.width = width * r;
  canvas.height = height * r;
  const context = canvas.getContext('2d');
  context.drawImage(texture.source.resource, x * r, y * r, width * r, height * r, 0, 0, width * r, height * r);
  return base64Of(context.getImageData(0, 0, canvas.width, canvas.height).data);
}

// The first page's atlas brings the others through meta.related_multi_packs: each
// frame is a texture of one of the sheets, and each sheet's animations name its own.
async function loadPaged(paged, problems) {
  const pagedDrawn = {};
  const sheet = await PIXI.Assets.load(`${paged.key}-0.json`);
  const sheets = [sheet, ...(sheet.linkedSheets ?? [])];
  if (sheets.length !== paged.pages) problems.push(`${paged.key}-0.json brought ${sheets.length} sheets`);
  for (const s of sheets) {
    for (const [name, texture] of Object.entries(s.textures)) {
      if (pagedDrawn[name] !== undefined) problems.push(`frame ${name} is on two pages`);
      pagedDrawn[name] = pixelsOf(texture);
    }
    for (const [tag, textures] of Object.entries(s.animations ?? {}))
      if (textures.some((t) => !Object.values(s.textures).includes(t)))
        problems.push(`${tag} names a frame of another page`);
  }
  return pagedDrawn;
}

window.runPixiCheck = async ({ outputs, paged }) => {
  const problems = [];
  const drawn = {};
  try {
    await window.readmePixi(PIXI.Assets, PIXI.AnimatedSprite);
  } catch (e) {
    problems.push(`the README's example throws: ${e.message}`);
  }
  for (const o of outputs) {
    let sheet;
    try {
      sheet = await PIXI.Assets.load(`${o.key}.json`);
    } catch (e) {
      problems.push(`Assets.load('${o.key}.json') throws: ${e.message}`);
      continue;
    }
    const have = Object.keys(sheet.animations ?? {});
    const want = Object.keys(o.tags);
    if (JSON.stringify(have) !== JSON.stringify(want))
      problems.push(`${o.key}: spritesheet.animations are ${JSON.stringify(have)}, not ${JSON.stringify(want)}`);
    const side = 32 * o.scale;
    for (const [tag, frames] of Object.entries(o.tags)) {
      const textures = sheet.animations?.[tag];
      if (!textures) continue;
      drawn[tag] = textures.map((t, i) => {
        if (t !== sheet.textures[String(frames[i])]) problems.push(`${tag}[${i}] is not frame ${frames[i]}`);
        // PixiJS takes meta.scale as the picture's resolution: at 1 a frame is as large as its pixels.
        if (t.width !== side || t.height !== side)
          problems.push(`${tag}[${i}] is ${t.width} x ${t.height}, not ${side} x ${side}`);
        return pixelsOf(t);
      });
      const sprite = new PIXI.AnimatedSprite(textures);
      if (sprite.totalFrames !== frames.length) problems.push(`AnimatedSprite of ${tag} has ${sprite.totalFrames} frames`);
      sprite.destroy();
    }
  }
  let pagedDrawn = {};
  try {
    pagedDrawn = await loadPaged(paged, problems);
  } catch (e) {
    problems.push(`the paged batch: ${e.message}`);
  }
  return { problems, drawn, pagedDrawn };
};
