// The pictures as shipped, for the checks: every map's layout, the record of
// the last render (fits.json) and each picture decoded from the program's
// resource folder.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePNG } from './raster.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const MAPS_DIR = path.join(here, '..');
const RESOURCES = path.join(MAPS_DIR, '..');

export const FITS = JSON.parse(fs.readFileSync(path.join(here, 'fits.json'), 'utf8'));
export const LAYOUTS = fs.readdirSync(path.join(MAPS_DIR, 'layout'))
  .map((f) => JSON.parse(fs.readFileSync(path.join(MAPS_DIR, 'layout', f), 'utf8')));
export const picture = (layout) => decodePNG(fs.readFileSync(path.join(RESOURCES, layout.file)));

// The same map with every place at its true outline, written by the render
// beside each keyed picture; null where the map was not rendered since.
export const truePicture = (layout) => {
  const file = path.join(MAPS_DIR, 'true', layout.file);
  return fs.existsSync(file) ? decodePNG(fs.readFileSync(file)) : null;
};

// Each place's true area and its neighbours, written by the render beside
// each keyed picture; null where the map was not rendered since.
export const trueSizes = (layout) => {
  const file = path.join(MAPS_DIR, 'true', layout.file.replace(/\.png$/, '.json'));
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : null;
};
