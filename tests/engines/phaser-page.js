// In the page: runs the README's preload and create in a Phaser 3 scene, loads the
// other outputs through load.aseprite and createFromAseprite, draws every frame of
// every tag through sprite.play and returns the pixels drawn, per tag and frame;
// and loads the paged batch through load.multiatlas and draws each frame by name.
/* global Phaser */
'use strict';

const readmeScenes = [
  { key: 'hero', preload: window.preload, create: window.create },
  { key: 'hero-walk', ...window.readmeWalk },
];

function base64Of(bytes) {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

// Where each tag's frames are drawn: side by side, in rows 2048 wide, a few pixels
// apart, as with round pixels Phaser's canvas renderer draws each sprite half a pixel
// larger than its frame (so that tiles leave no seams).
// The paged batch's frames follow, each by its name.
function placesOf(outputs, paged) {
  const gap = 2;
  const places = [];
  let x = 0, y = 0, rowHeight = 0;
  const place = (p, side) => {
    if (x + side > 2048) [x, y, rowHeight] = [0, y + rowHeight + gap, 0];
    places.push({ ...p, x, y, side });
    x += side + gap;
    rowHeight = Math.max(rowHeight, side);
  };
  for (const o of outputs)
    for (const [tag, frames] of Object.entries(o.tags))
      frames.forEach((frame, i) => place({ key: o.key, tag, frame, i }, 32 * o.scale));
  for (let n = 0; n < paged.frames; ++n) place({ key: paged.key, name: String(n) }, 32 * paged.scale);
  return { places, width: 2048, height: y + rowHeight + gap };
}

window.runPhaserCheck = ({ outputs, paged }) =>
  new Promise((resolve) => {
    const problems = [];
    const drawn = {};
    const pagedDrawn = {};
    const { places, width, height } = placesOf(outputs, paged);
    let game;

    function checkAnimations(scene) {
      const want = outputs.flatMap((o) => Object.keys(o.tags));
      const have = scene.anims.anims.keys();
      if (JSON.stringify([...have].sort()) !== JSON.stringify([...want].sort()))
        problems.push(`the animations are ${JSON.stringify(have)}, not ${JSON.stringify(want)}`);
      for (const o of outputs)
        for (const [tag, frames] of Object.entries(o.tags)) {
          const anim = scene.anims.get(tag);
          if (!anim) continue;
          const got = anim.frames.map((f) => `${f.textureKey}:${f.textureFrame}`);
          const expected = frames.map((n) => `${o.key}:${n}`);
          if (JSON.stringify(got) !== JSON.stringify(expected))
            problems.push(`animation ${tag} has the frames ${JSON.stringify(got)}, not ${JSON.stringify(expected)}`);
          // Each frame keeps the time its atlas gives it.
          const ms = anim.frames.map((f) => f.duration);
          const wanted = frames.map(() => o.ms?.[tag] ?? 100);
          if (JSON.stringify(ms) !== JSON.stringify(wanted))
            problems.push(`animation ${tag} has the frame times ${JSON.stringify(ms)}, not ${JSON.stringify(wanted)}`);
        }
    }

    // Each README example's sprite must be playing a tag of its file, from the first of its frames.
    function checkReadmeSprites(scene) {
      const shown = scene.children.list.filter((s) => s.anims);
      if (shown.length !== readmeScenes.length)
        return problems.push(`the README's create()s made ${shown.length} sprites, not ${readmeScenes.length}`);
      shown.forEach((s, i) => {
        const anim = s.anims.currentAnim;
        if (!s.anims.isPlaying || !anim) problems.push(`the README's ${readmeScenes[i].key} sprite is not playing`);
        else if (s.texture.key !== readmeScenes[i].key || !anim.key.startsWith(`${readmeScenes[i].key}_`))
          problems.push(`the README's ${readmeScenes[i].key} sprite plays ${anim.key} of ${s.texture.key}`);
        else if (anim.frames.length === 0 || s.anims.currentFrame?.textureFrame !== anim.frames[0].textureFrame)
          problems.push(`the README's sprite plays ${anim.key} with ${anim.frames.length} frames and no frame shown`);
        s.setVisible(false);
      });
    }

    // Each place shows one frame of its tag, reached through play() as a game would.
    // The multi-atlas is one texture of a source per page, its frames found by name.
    function checkMultiAtlas(scene) {
      const texture = scene.textures.get(paged.key);
      if (texture.key !== paged.key) return problems.push(`load.multiatlas gave no texture ${paged.key}`);
      if (texture.source.length !== paged.pages)
        problems.push(`${paged.key} has ${texture.source.length} sources, not ${paged.pages}`);
      const names = texture.getFrameNames().length;
      if (names !== paged.frames) problems.push(`${paged.key} has ${names} frames, not ${paged.frames}`);
    }

    function drawPlaces(scene) {
      for (const p of places) {
        if (p.name !== undefined) {
          scene.add.sprite(p.x, p.y, p.key, p.name).setOrigin(0, 0);
          continue;
        }
        const s = scene.add.sprite(p.x, p.y, p.key);
        try {
          s.play(p.tag);
          s.anims.pause();
          s.anims.setCurrentFrame(s.anims.currentAnim.frames[p.i]);
        } catch (e) {
          problems.push(`sprite.play('${p.tag}') and frame ${p.i}: ${e.message}`);
          s.destroy();
          continue;
        }
        s.setOrigin(0, 0);
      }
    }

    // A sprite left playing a tag of several frames shows each in turn, then stops.
    function watchPlaying(scene, done) {
      const o = outputs.find((out) => Object.values(out.tags).some((f) => f.length > 1));
      const [tag, frames] = Object.entries(o.tags).find(([, f]) => f.length > 1);
      const s = scene.add.sprite(-1000, -1000, o.key);
      const seen = [];
      s.on('animationupdate', (anim, frame) => seen.push(frame.textureFrame));
      s.on('animationcomplete', () => {
        const expected = frames.map(String);
        if (JSON.stringify(seen) !== JSON.stringify(expected))
          problems.push(`playing ${tag} showed the frames ${JSON.stringify(seen)}, not ${JSON.stringify(expected)}`);
        done();
      });
      try {
        s.play(tag);
        seen.push(s.anims.currentFrame.textureFrame);
      } catch (e) {
        problems.push(`sprite.play('${tag}') throws: ${e.message}`);
        return done();
      }
      setTimeout(() => {
        if (s.anims.isPlaying) problems.push(`${tag} still plays after 3 s (frames shown: ${JSON.stringify(seen)})`);
        done();
      }, 3000);
    }

    function readPlaces() {
      const context = game.canvas.getContext('2d');
      for (const p of places) {
        const pixels = base64Of(context.getImageData(p.x, p.y, p.side, p.side).data);
        if (p.name !== undefined) pagedDrawn[p.name] = pixels;
        else (drawn[p.tag] ??= [])[p.i] = pixels;
      }
    }

    class Check extends Phaser.Scene {
      preload() {
        for (const r of readmeScenes) r.preload.call(this);
        for (const o of outputs) if (!o.readme) this.load.aseprite(o.key, `${o.key}.png`, `${o.key}.json`);
        this.load.multiatlas(paged.key, `${paged.key}.json`);
        this.load.on('loaderror', (file) => problems.push(`${file.src} did not load`));
      }

      create() {
        try {
          this.checkAll();
        } catch (e) {
          problems.push(`the check stopped: ${e.message}`);
          resolve({ problems, drawn, pagedDrawn });
        }
      }

      checkAll() {
        for (const r of readmeScenes)
          try {
            r.create.call(this);
          } catch (e) {
            problems.push(`the README's create() for ${r.key} throws: ${e.message}`);
          }
        checkReadmeSprites(this);
        for (const o of outputs) if (!o.readme) this.anims.createFromAseprite(o.key);
        checkAnimations(this);
        checkMultiAtlas(this);
        drawPlaces(this);
        let waiting = 2;
        const finish = () => --waiting === 0 && resolve({ problems, drawn, pagedDrawn });
        // The second render after create has drawn every place.
        let renders = 0;
        const onRender = () => {
          if (++renders < 2) return;
          game.events.off('postrender', onRender);
          readPlaces();
          finish();
        };
        game.events.on('postrender', onRender);
        let finished = false;
        watchPlaying(this, () => finished || ((finished = true), finish()));
      }
    }

    setTimeout(() => {
      problems.push('Phaser had not finished after 20 s');
      resolve({ problems, drawn, pagedDrawn });
    }, 20000);
    // The canvas renderer draws each texel as it is, so what it shows can be compared exactly.
    game = new Phaser.Game({
      type: Phaser.CANVAS,
      width,
      height,
      transparent: true,
      pixelArt: true,
      banner: false,
      audio: { noAudio: true },
      scene: Check,
    });
  });
