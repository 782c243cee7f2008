// The warp's distortion figure: area scale and anisotropy from the Jacobian.
//   node --test political/test/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { distortion, asSimilar } from '../warp.js';

const grid = [];
for (let y = 0; y <= 100; y += 10) for (let x = 0; x <= 100; x += 10) grid.push([x, y]);

test('the distortion figure tells a turn and a scale from a squeeze', () => {
  const c = Math.cos(0.5), s = Math.sin(0.5);
  const cases = [
    { name: 'identity', f: ([x, y]) => [x, y], area: [1, 1], anisotropy: 1 },
    { name: 'turned and doubled', f: ([x, y]) => [2 * (c * x - s * y) + 5, 2 * (s * x + c * y) - 3], area: [4, 4], anisotropy: 1 },
    { name: 'squeezed to a band', f: ([x, y]) => [0.25 * x, y], area: [0.25, 0.25], anisotropy: 4 },
    { name: 'sheared', f: ([x, y]) => [x + y, y], area: [1, 1], anisotropy: 2.62 },
    { name: 'grown towards the right', f: ([x, y]) => [x + x * x / 200, y], area: [1, 2], anisotropy: 2 },
  ];
  for (const k of cases) {
    const d = distortion(k.f, grid);
    assert.deepEqual([d.areaMin, d.areaMax, d.anisotropy], [...k.area, k.anisotropy], k.name);
  }
});

// Twelve controls on a circle in a 200 px square, all moved by one turn, scale and shift.
const ring = [];
for (let k = 0; k < 12; k++) ring.push([100 + 80 * Math.cos((k * Math.PI) / 6), 100 + 80 * Math.sin((k * Math.PI) / 6)]);
const inner = grid.map(([x, y]) => [50 + x, 50 + y]);

test('the shape-keeping mesh follows a turn and a scale without bending anything', () => {
  const c = Math.cos(0.2), s = Math.sin(0.2);
  const move = ([x, y]) => [1.2 * (c * x - s * y) + 10, 1.2 * (s * x + c * y) - 6];
  const f = asSimilar(ring.map((p) => ({ src: p, dst: move(p), soft: 0.003 })), 200, 200);
  for (const p of ring) assert.ok(Math.hypot(f(p)[0] - move(p)[0], f(p)[1] - move(p)[1]) < 0.5, `control ${p} missed`);
  const d = distortion(f, inner);
  assert.ok(d.anisotropy < 1.05 && Math.abs(d.areaMin - 1.44) < 0.05 && Math.abs(d.areaMax - 1.44) < 0.05, JSON.stringify(d));
});
