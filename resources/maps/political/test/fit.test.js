// Checks that each colour-keyed picture fits the labels the program lays over
// it, and prints the figures per map:
//   labels   place labels standing mostly on their own place / those whose
//            place is large enough to hold the text
//   capitals median and largest distance of a capital bullet from its city
//            (and of the labels of places too small for their text, those
//            standing no more on land off the map than on their place)
//   frame    places of the map's own list touching the picture's frame
// A label that a config names in `captions` names an inset rather than
// standing on its place, and one named in `beside` is set beside its place by
// the design: neither is counted, and the line says so.
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MAPS } from '../config.js';
import { TARGETS, labelMeasure, capitalMeasure, frameMeasure } from '../measures.js';
import { FITS, LAYOUTS, picture } from '../shipped.js';

const layouts = LAYOUTS.filter((l) => l.keyed);

for (const l of layouts) {
  const cfg = MAPS[l.map];
  const im = picture(l);
  const labels = labelMeasure(l, im, [...(cfg.captions || []), ...(cfg.beside || [])]);
  const caps = capitalMeasure(l, im, FITS[l.map] || {}, cfg.ignoreCapitals);
  const frame = frameMeasure(l, im, cfg);
  const big = labels.filter((r) => r.big);
  const named = (key) => l.labels.filter((x) => x.kind === 'place' && (cfg[key] || []).includes(x.i));
  const onPlace = big.filter((r) => r.share >= TARGETS.labelShare);
  // A place too small for its text may have its label beside it, over the
  // sea or a neighbour of the map, but not standing on land off the map: a
  // quarter of the text or more there, and more than on its own place.
  const small = labels.filter((r) => !r.big);
  const offMap = small.filter((r) => r.offMap >= 0.25 && r.offMap > r.share);
  const fmt = (v) => (v === null ? '-' : v.toFixed(1));
  console.log(`${l.map.padEnd(15)} labels ${onPlace.length}/${big.length}, small ${small.length - offMap.length}/${small.length}  capitals ${fmt(caps.median)} / ${fmt(caps.max)} px  ` +
    `frame [${frame.frame.join(',')}]  insets cut [${frame.insetCuts.join(',')}]  straight ${frame.straight} px` +
    named('captions').map((c) => `  caption "${c.text}" not counted`).join('') +
    named('beside').map((c) => `  "${c.text}" set beside its place, not counted`).join(''));

  test(`${l.file}: every place label that fits its place stands mostly on it`, () => {
    const off = big.filter((r) => r.share < TARGETS.labelShare);
    assert.deepEqual(off.map((r) => `${r.text} ${(100 * r.share).toFixed(0)}%`), []);
  });

  // The label of a place too small to hold its text once escaped this
  // measure altogether: Østfold's stood wholly on Sweden.
  test(`${l.file}: no label of a small place stands more on land off the map than on its place`, () => {
    assert.deepEqual(offMap.map((r) => `${r.text} ${(100 * r.share).toFixed(0)}% on it, ${(100 * r.offMap).toFixed(0)}% off the map`), []);
  });

  test(`${l.file}: capital bullets stand on their cities`, () => {
    const want = caps.rows;
    if (!want.length) return;
    assert.ok(caps.median <= TARGETS.capitalMedianPx, `median ${caps.median.toFixed(1)} px`);
    const far = want.filter((r) => r.d > TARGETS.capitalMaxPx);
    assert.deepEqual(far.map((r) => `${r.text} ${r.d.toFixed(1)} px`), []);
    const away = want.filter((r) => !r.onPlace);
    assert.deepEqual(away.map((r) => `${r.text} off its place`), []);
  });

  test(`${l.file}: no place of the map is cut by the frame or by an inset's frame`, () => {
    assert.deepEqual(frame.frame, []);
    assert.deepEqual(frame.insetCuts, []);
    assert.ok(frame.straight < TARGETS.straightCutPx, `neighbour land ends in a straight line of ${frame.straight} px`);
  });
}
