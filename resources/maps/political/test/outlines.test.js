// Checks that each colour-keyed picture draws every place's borders with land
// of no place where they are. The render writes beside each picture the same
// map with every place at its true outline (where the map's projection and
// its warp put it, before any local touch); against it, no place's drawn land
// stands on land off the map, and none of its own is drawn as land off the
// map, further than a few pixels from its true border. A label the design
// sets over a neighbour off the map stands there beside its place, as in an
// atlas: the place is not drawn out under it (Nord-Trøndelag had reached some
// 50 px into Sweden, Østfold twice its width).
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { OUTLINE_PX, outlineMeasure } from '../measures.js';
import { FITS, LAYOUTS, picture, truePicture } from '../shipped.js';

for (const l of LAYOUTS.filter((l) => l.keyed)) {
  const truth = truePicture(l);
  const rows = truth ? outlineMeasure(l, picture(l), truth, FITS[l.map].colours) : [];
  const off = rows.filter((r) => r.over || r.under);
  const fmt = (r) => `${r.text}: ${r.over} px into land off the map (${r.overMost.toFixed(0)} at most), ${r.under} px of its own given to it (${r.underMost.toFixed(0)} at most)`;
  test(`${l.file}: every border with land of no place stands within ${OUTLINE_PX} px of where it is`, () => {
    assert.ok(truth, `no true outlines of ${l.map}: render it`);
    assert.deepEqual(off.map(fmt), []);
  });
}
