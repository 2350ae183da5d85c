// Loads Dolvane's outputs the way game developers do, in the engines themselves in
// Debian's headless Chromium: Phaser 3 through load.aseprite and createFromAseprite
// (the README's example, taken from README.md, and every other file), each
// animation's frames drawn by Phaser and compared with the PNG's cells as Pillow
// decodes them, sprite.play(tag) stepping through the frames; and PixiJS through
// Assets.load, whose spritesheet.animations must hold the tags and the same cells.
// A batch of two pages is loaded by Phaser's load.multiatlas and by PixiJS through
// the pages' related packs, and every frame drawn against its page's cell.
// Usage: node check.mjs DOLVANE UI_TESTS INSTALL_FOLDER README.md PYTHON3
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const [program, uiTests, install, readmePath] = process.argv.slice(2, 6).map((a) => resolve(a));
const python = process.argv[6];
const here = dirname(fileURLToPath(import.meta.url));
const work = mkdtempSync(join(tmpdir(), 'dolvane-engines-'));
const problems = [];

class Failure extends Error {}
function fail(reason) {
  throw new Failure(reason);
}

// What each output must hold, from how it was asked for: the grid of its cells
// and, per tag, the frames in order. In these outputs frame n is cell n.
function crowdTags(count) {
  const tags = {};
  for (let k = 0; k < count; ++k) {
    ['front', 'back', 'side'].forEach((view, v) => (tags[`crowd_character${k}_${view}`] = [3 * k + v]));
    tags[`crowd_character${k}`] = [3 * k, 3 * k + 1, 3 * k + 2];
  }
  return tags;
}
// A character's animations: a row per facing, two idle frames of 400 ms then four
// walk frames of 150 ms; frame n is cell n.
function animationTags(prefix, first = 0, tags = {}, ms = {}) {
  ['down', 'left', 'right', 'up'].forEach((facing, f) => {
    const row = first + 6 * f;
    tags[`${prefix}_idle_${facing}`] = [row, row + 1];
    tags[`${prefix}_walk_${facing}`] = [row + 2, row + 3, row + 4, row + 5];
    ms[`${prefix}_idle_${facing}`] = 400;
    ms[`${prefix}_walk_${facing}`] = 150;
  });
  return { tags, ms };
}
const walk = animationTags('hero-walk');
// A `random --animations` batch of two: 24 frames a character.
const crowdWalk = animationTags('crowd-walk_character1', 24, ...Object.values(animationTags('crowd-walk_character0')));
// `readme`: loaded and its animations made by a README example, not by the check.
const outputs = [
  { key: 'hero', readme: true, columns: 3, scale: 4, spacing: 0,
    tags: { hero_front: [0], hero_back: [1], hero_side: [2] } },
  { key: 'hero-walk', readme: true, columns: 6, scale: 2, spacing: 0, tags: walk.tags, ms: walk.ms },
  { key: 'hero-side', columns: 1, scale: 2, spacing: 1, tags: { 'hero-side_side': [0] } },
  { key: 'crowd', columns: 5, scale: 2, spacing: 3, tags: crowdTags(12) },
  { key: 'crowd-walk', columns: 12, scale: 1, spacing: 2, tags: crowdWalk.tags, ms: crowdWalk.ms },
  // The window's sheet export: three strips in places 0, 1 and 2, of two, one and two
  // builds of three views each.
  {
    key: 'sheet',
    columns: 16,
    scale: 2,
    spacing: 3,
    tags: {
      'sheet_strip 0': [0, 1, 2, 3, 4, 5],
      'sheet_strip 1': [8, 9, 10],
      'sheet_strip 2': [16, 17, 18, 19, 20, 21],
    },
  },
];

// A batch of two pages at --max-size 1024: 4 columns of 64 pixels, 16 rows, so 63
// frames (21 whole characters) on the first page and 27 on the second. Phaser loads
// it whole through load.multiatlas and NAME.json; PixiJS loads the first page's atlas
// and the second through its meta.related_multi_packs.
const paged = { key: 'pages', count: 30, columns: 4, scale: 2, spacing: 0, perPage: 63 };
paged.frames = 3 * paged.count;
paged.pages = Math.ceil(paged.frames / paged.perPage);

function run(command, env = process.env) {
  const r = spawnSync(command[0], command.slice(1), { cwd: work, env, encoding: 'utf8', maxBuffer: 1 << 26 });
  if (r.error) fail(`${command.join(' ')} could not run: ${r.error.message}`);
  if (r.status !== 0) fail(`${command.join(' ')} exited with ${r.status}: ${r.stderr.trim()}`);
  return r.stdout;
}

function makeOutputs() {
  mkdirSync(join(work, 'chars'));
  run([program, 'random', '--count', '1', '--seed', '5', '-o', 'seed.png', '--characters', 'chars']);
  copyFileSync(join(work, 'chars', 'character0.dolvane.json'), join(work, 'hero.dolvane.json'));
  run([program, 'render', 'hero.dolvane.json', '-o', 'hero.png', '--scale', '4', '--atlas']);
  run([program, 'render', 'hero.dolvane.json', '-o', 'hero-side.png', '--view', 'side', '--scale', '2']
    .concat(['--spacing', '1', '--atlas']));
  run([program, 'render', 'hero.dolvane.json', '--animations', '-o', 'hero-walk.png', '--scale', '2', '--atlas']);
  run([program, 'random', '--count', '12', '--seed', '7', '--columns', '5', '--scale', '2', '--spacing', '3']
    .concat(['-o', 'crowd.png']));
  run([program, 'random', '--count', '2', '--seed', '3', '--animations', '--columns', '12', '--spacing', '2']
    .concat(['-o', 'crowd-walk.png']));
  run([program, 'random', '--count', String(paged.count), '--seed', '11', '--columns', String(paged.columns)]
    .concat(['--scale', String(paged.scale), '--max-size', '1024', '-o', `${paged.key}.png`]));
  run([uiTests, '--gtest_filter=ExportSamples.*'], { ...process.env, DOLVANE_EXPORT_SAMPLES: work,
    QT_QPA_PLATFORM: 'offscreen' });
}

// The cells each output's tags name, cut out of the PNG by Pillow.
function expectedCells(o) {
  const cells = [...new Set(Object.values(o.tags).flat())];
  const args = [join(here, 'cells.py'), join(work, `${o.key}.png`), o.columns, o.scale, o.spacing, ...cells];
  const decoded = JSON.parse(run([python, ...args.map(String)]));
  // As wide as the cells asked for with the spacing asked for.
  const width = o.spacing + o.columns * (32 * o.scale + o.spacing);
  if (decoded.size[0] !== width) problems.push(`${o.key}.png is ${decoded.size[0]} wide, not ${width}`);
  for (const [cell, pixels] of Object.entries(decoded.cells)) {
    const bytes = Buffer.from(pixels, 'base64');
    let opaque = false;
    for (let i = 3; i < bytes.length && !opaque; i += 4) opaque = bytes[i] === 255;
    // A blank cell would match a blank drawing: every cell used here shows a character.
    if (!opaque) problems.push(`${o.key}.png: cell ${cell} shows nothing`);
  }
  return decoded.cells;
}

// Every frame of the paged batch, by its name, cut out of its page by Pillow.
function pagedCells() {
  const cells = {};
  for (let p = 0; p < paged.pages; ++p) {
    const first = p * paged.perPage;
    const count = Math.min(paged.perPage, paged.frames - first);
    const inPage = [...Array(count).keys()];
    const args = [join(here, 'cells.py'), join(work, `${paged.key}-${p}.png`), paged.columns, paged.scale,
      paged.spacing, ...inPage];
    const decoded = JSON.parse(run([python, ...args.map(String)]));
    for (const i of inPage) cells[String(first + i)] = decoded.cells[i];
  }
  if (existsSync(join(work, `${paged.key}.png`))) problems.push(`a paged batch wrote ${paged.key}.png too`);
  return cells;
}

// What an engine drew for each frame of the paged batch against its cell.
function comparePaged(engine, drawn, cells) {
  for (const [name, cell] of Object.entries(cells)) {
    const got = drawn?.[name];
    if (got === undefined) problems.push(`${engine}: frame ${name} of the paged batch was not drawn`);
    else if (got !== cell)
      problems.push(`${engine}: frame ${name} of the paged batch: ${differences(got, cell, 32 * paged.scale)}`);
  }
}

// The fenced js block of the README whose first line starts so.
function readmeBlock(firstLine) {
  for (const m of readFileSync(readmePath, 'utf8').matchAll(/```js\n([\s\S]*?)```/g))
    if (m[1].startsWith(firstLine)) return m[1];
  fail(`README.md has no js block that starts with "${firstLine}"`);
}

function page(engine, script) {
  return `<!doctype html><html><head><meta charset="utf-8"></head><body>
<script src="/lib/${engine}.js"></script>
<script src="readme-${engine}.js"></script>
<script src="${script}"></script>
</body></html>`;
}

// Everything the pages load, by address; nothing else is served.
function routes() {
  const file = (path, type) => ({ path, type });
  const text = (body, type) => ({ body, type });
  const js = 'text/javascript';
  const r = {
    '/lib/phaser.js': file(join(install, 'node_modules/phaser/dist/phaser.min.js'), js),
    '/lib/pixi.js': file(join(install, 'node_modules/pixi.js/dist/pixi.min.js'), js),
    '/favicon.ico': text('', 'image/x-icon'),
    '/out/phaser.html': text(page('phaser', 'phaser-page.js'), 'text/html'),
    '/out/pixi.html': text(page('pixi', 'pixi-page.js'), 'text/html'),
    '/out/phaser-page.js': file(join(here, 'phaser-page.js'), js),
    '/out/pixi-page.js': file(join(here, 'pixi-page.js'), js),
    // The README's examples as they stand: Phaser's define a scene's preload and
    // create (the animations' in a scope of their own); PixiJS's runs in an async
    // function given what it imports.
    '/out/readme-phaser.js': text(`${readmeBlock('// Phaser 3:')}\nwindow.readmeWalk = (() => {\n${
      readmeBlock('// Phaser 3 animations')}\nreturn { preload, create };\n})();\n`, js),
    '/out/readme-pixi.js': text(`window.readmePixi = async (Assets, AnimatedSprite) => {\n${
      readmeBlock('// PixiJS').replace(/^import .*$/gm, '')}};\n`, js),
  };
  for (const o of outputs) {
    r[`/out/${o.key}.png`] = file(join(work, `${o.key}.png`), 'image/png');
    r[`/out/${o.key}.json`] = file(join(work, `${o.key}.json`), 'application/json');
  }
  r[`/out/${paged.key}.json`] = file(join(work, `${paged.key}.json`), 'application/json');
  for (let p = 0; p < paged.pages; ++p) {
    r[`/out/${paged.key}-${p}.png`] = file(join(work, `${paged.key}-${p}.png`), 'image/png');
    r[`/out/${paged.key}-${p}.json`] = file(join(work, `${paged.key}-${p}.json`), 'application/json');
  }
  return r;
}

function serve(table) {
  const server = createServer((req, res) => {
    const route = table[decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname)];
    if (!route) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': route.type, 'Cache-Control': 'no-store' });
    res.end(route.body ?? readFileSync(route.path));
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

async function startBrowser() {
  const require = createRequire(join(install, 'package.json'));
  const puppeteer = require('puppeteer-core');
  const chromium = process.env.DOLVANE_CHROMIUM || '/usr/bin/chromium';
  if (!existsSync(chromium)) fail(`the browser ${chromium} is not installed (tools/setup.sh installs chromium)`);
  const profile = join(work, 'profile');
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  try {
    return await puppeteer.launch({ executablePath: chromium, headless: false, args, protocolTimeout: 60000 });
  } catch (e) {
    fail(`the browser could not start: ${e.message.split('\n')[0]}`);
  }
}

async function inPage(browser, address, fn, arg) {
  const tab = await browser.newPage();
  const said = [];
  tab.on('console', (m) => {
    // Phaser looks for WebGL even for its canvas renderer; without a GPU Chromium says so.
    if (m.text().includes('fallback to software WebGL')) return;
    if (['warn', 'warning', 'error', 'assert'].includes(m.type())) said.push(m.text());
  });
  tab.on('pageerror', (e) => said.push(`uncaught: ${e.message}`));
  tab.on('requestfailed', (r) => said.push(`${r.url()} failed: ${r.failure()?.errorText}`));
  const response = await tab.goto(address, { waitUntil: 'load' });
  if (!response.ok()) fail(`${address} answered ${response.status()}`);
  const result = await tab.evaluate(fn, arg);
  for (const s of said) result.problems.push(`the page said: ${s}`);
  await tab.close();
  return result;
}

// How two square pictures of RGBA bytes differ, in words.
function differences(drawn, cell, side) {
  const a = Buffer.from(drawn, 'base64');
  const b = Buffer.from(cell, 'base64');
  if (a.length !== b.length) return `${a.length / 4} pixels drawn, the cell has ${b.length / 4}`;
  let n = 0, first;
  for (let q = 0; q < a.length; q += 4)
    if (a.readUInt32LE(q) !== b.readUInt32LE(q)) {
      first ??= `(${(q / 4) % side}, ${Math.floor(q / 4 / side)}): drawn [${[...a.subarray(q, q + 4)]}], ` +
        `in the PNG [${[...b.subarray(q, q + 4)]}]`;
      ++n;
    }
  return `${n} pixels differ, the first at ${first}`;
}

// The pixels an engine drew for each tag's frames against the cells Pillow cut out.
function compare(engine, drawn, cells) {
  for (const o of outputs)
    for (const [tag, frames] of Object.entries(o.tags))
      frames.forEach((cell, i) => {
        const got = drawn[tag]?.[i];
        if (got === undefined) problems.push(`${engine}: ${tag} frame ${i} was not drawn`);
        else if (got !== cells[o.key][cell])
          problems.push(`${engine}: ${tag} frame ${i} against cell ${cell} of ${o.key}.png: ` +
            differences(got, cells[o.key][cell], 32 * o.scale));
      });
}

async function main() {
  makeOutputs();
  const cells = Object.fromEntries(outputs.map((o) => [o.key, expectedCells(o)]));
  const pageCells = pagedCells();
  const server = await serve(routes());
  const base = `http://127.0.0.1:${server.address().port}`;
  let browser;
  try {
    browser = await startBrowser();
    const asked = { outputs, paged };
    const phaser = await inPage(browser, `${base}/out/phaser.html`, (a) => window.runPhaserCheck(a), asked);
    problems.push(...phaser.problems.map((p) => `Phaser: ${p}`));
    compare('Phaser', phaser.drawn, cells);
    comparePaged('Phaser', phaser.pagedDrawn, pageCells);
    const pixi = await inPage(browser, `${base}/out/pixi.html`, (a) => window.runPixiCheck(a), asked);
    problems.push(...pixi.problems.map((p) => `PixiJS: ${p}`));
    compare('PixiJS', pixi.drawn, cells);
    comparePaged('PixiJS', pixi.pagedDrawn, pageCells);
  } finally {
    if (browser) await browser.close();
    server.close();
  }
}

const timer = setTimeout(() => {
  console.log('engine check: no answer within 150 s');
  process.exit(1);
}, 150000);
let status = 0;
try {
  await main();
  const frames = outputs.reduce((n, o) => n + Object.values(o.tags).flat().length, 0) + paged.frames;
  for (const p of problems) console.log(p);
  if (problems.length) status = 1;
  else console.log(`engine check: ${frames} frames of ${outputs.length} files and ${paged.pages} pages drawn by Phaser and PixiJS as the PNG holds them`);
} catch (e) {
  console.log(`engine check: ${e instanceof Failure ? e.message : e.stack}`);
  status = 1;
} finally {
  clearTimeout(timer);
  rmSync(work, { recursive: true, force: true });
}
process.exit(status);
