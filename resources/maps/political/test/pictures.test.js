// Checks the pictures in the program's resource folder: sizes, file
// layout, and that every key-colour probe reads a flat colour of its own.
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePNG } from '../raster.js';
import { STYLE } from '../colours.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const MAPS_DIR = path.join(here, '..', '..');
const RESOURCES = path.join(MAPS_DIR, '..');
const layouts = fs.readdirSync(path.join(MAPS_DIR, 'layout'))
  .map((f) => JSON.parse(fs.readFileSync(path.join(MAPS_DIR, 'layout', f), 'utf8')));
const keyed = layouts.filter((l) => l.keyed);
const NOT_A_PLACE = new Set(['0,0,0', STYLE.sea, STYLE.neutral, STYLE.border].map((c) => String(c)));

const load = (l) => decodePNG(fs.readFileSync(path.join(RESOURCES, l.file)));
const colourAt = (im, x, y) => Array.from(im.rgb.subarray((y * im.width + x) * 3, (y * im.width + x) * 3 + 3)).join(',');

test('there are the twenty-two political PNG pictures, twenty of them colour-keyed', () => {
  assert.equal(layouts.length, 22);
  assert.equal(keyed.length, 20);
});

for (const l of layouts) {
  test(`${l.file} is an 8-bit RGB PNG of ${l.width} x ${l.height} without colour-management chunks`, () => {
    const im = load(l);
    assert.equal(im.width, l.width);
    assert.equal(im.height, l.height);
    assert.equal(im.colourType, 2);
    for (const c of ['gAMA', 'iCCP', 'sRGB', 'cHRM', 'tRNS']) assert.ok(!im.chunks.includes(c), `has ${c}`);
  });
}

for (const l of keyed) {
  test(`every probe of ${l.file} reads a flat colour of its own place`, () => {
    const im = load(l);
    const seen = new Map();
    for (const p of l.probes) {
      const c = colourAt(im, p.x, p.y);
      assert.ok(!NOT_A_PLACE.has(c), `place ${p.i} at (${p.x}, ${p.y}) reads ${c}, which is no place's colour`);
      assert.ok(!seen.has(c), `places ${seen.get(c)} and ${p.i} share the colour ${c}`);
      seen.set(c, p.i);
      if (p.x === 0 && p.y === 0) continue; // the corner pixel stands alone
      for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) {
        assert.equal(colourAt(im, p.x + dx, p.y + dy), c, `place ${p.i}: the pixels around its probe are not flat`);
      }
    }
  });

  test(`${l.file} has no blended pixels`, () => {
    const im = load(l);
    const count = new Map();
    for (let k = 0; k < im.width * im.height; k++) {
      const c = `${im.rgb[k * 3]},${im.rgb[k * 3 + 1]},${im.rgb[k * 3 + 2]}`;
      count.set(c, (count.get(c) || 0) + 1);
    }
    // Flat fills: one colour per place plus sea, neutral land and borders.
    assert.ok(count.size <= l.places.length + 3, `${count.size} colours for ${l.places.length} places`);
  });
}

test('Pellinor.gif is a 29 x 28 GIF on the sea colour of the Central America map at its place', () => {
  const gif = fs.readFileSync(path.join(RESOURCES, 'Pellinor.gif'));
  assert.equal(gif.toString('ascii', 0, 6), 'GIF89a');
  assert.equal(gif.readUInt16LE(6), 29);
  assert.equal(gif.readUInt16LE(8), 28);
  const background = Array.from(gif.subarray(13, 16)).join(',');
  const ca = layouts.find((l) => l.map === 'Centralamerica');
  const im = load(ca);
  for (const [x, y] of [[433, 192], [461, 192], [433, 219], [461, 219]]) assert.equal(colourAt(im, x, y), background);
});
