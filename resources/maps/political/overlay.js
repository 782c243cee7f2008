// Lays the program's labels over each picture for a visual check, and makes
// the contact sheet of all pictures. Uses Debian's librsvg2-bin
// (rsvg-convert) and imagemagick (montage).
//
//   node political/overlay.js OUTDIR [Map ...]    overlays into OUTDIR
//   node political/overlay.js --sheet             resources/maps/contact-sheet.jpg

import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { MAPS } from './config.js';
import { bulletPoint } from './labels.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const MAPS_DIR = path.join(here, '..');
const RESOURCES = path.join(MAPS_DIR, '..');

const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function svgFor(layout, withMarks) {
  const png = fs.readFileSync(path.join(RESOURCES, layout.file)).toString('base64');
  const parts = [`<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${layout.width}" height="${layout.height}">`,
    `<image x="0" y="0" width="${layout.width}" height="${layout.height}" xlink:href="data:image/png;base64,${png}"/>`];
  for (const l of layout.labels) {
    if (l.kind === 'hotspot') {
      if (withMarks) parts.push(`<rect x="${l.left}" y="${l.top}" width="${l.width}" height="${l.height}" fill="none" stroke="#d00" stroke-width="0.7" stroke-dasharray="2,2"/>`);
      continue;
    }
    if (l.parked) continue;
    const text = (l.kind === 'capital' ? ({ before: '•', after: '', none: '' }[l.dot] || '') + (l.text || '').replace(/•/g, '').trim() + (l.dot === 'after' ? '•' : '') : (l.text || ''));
    const lines = l.multiline || text.includes('\n') ? wrap(text, l) : [text];
    const anchor = l.align === 'right' ? 'end' : l.align === 'centre' ? 'middle' : 'start';
    const x = l.align === 'right' ? l.left + l.width - 1 : l.align === 'centre' ? l.left + l.width / 2 : l.left + 1;
    const style = `font-family:DejaVu Sans;font-size:${l.size * 0.92}px;${l.kind === 'capital' ? 'font-style:italic;' : ''}${l.bold ? 'font-weight:bold;' : ''}`;
    lines.forEach((ln, k) => {
      parts.push(`<text x="${x}" y="${l.top + l.size * 0.95 + k * l.size * 1.15}" text-anchor="${anchor}" style="${style}">${esc(ln)}</text>`);
    });
    if (withMarks && l.kind === 'capital' && l.dot !== 'none') {
      const [bx, by] = bulletPoint(l);
      parts.push(`<circle cx="${bx}" cy="${by}" r="1.2" fill="#d00"/>`);
    }
  }
  if (withMarks) {
    for (const p of layout.probes) parts.push(`<rect x="${p.x - 0.5}" y="${p.y - 0.5}" width="2" height="2" fill="#f0f" stroke="#000" stroke-width="0.4"/>`);
  }
  parts.push('</svg>');
  return parts.join('\n');
}

function wrap(text, l) {
  if (text.includes('\n')) return text.split('\n');
  const words = text.split(' ');
  const lines = [];
  let cur = '';
  const maxChars = Math.max(4, Math.floor(l.width / (l.size * 0.55)));
  for (const w of words) {
    if (cur && (cur + ' ' + w).length > maxChars) { lines.push(cur); cur = w; } else cur = cur ? cur + ' ' + w : w;
  }
  if (cur) lines.push(cur);
  return lines;
}

function overlays(outDir, only) {
  fs.mkdirSync(outDir, { recursive: true });
  for (const name of Object.keys(MAPS)) {
    if (only.length && !only.includes(name)) continue;
    const layout = JSON.parse(fs.readFileSync(path.join(MAPS_DIR, 'layout', name + '.json'), 'utf8'));
    const svg = path.join(outDir, name + '.svg');
    fs.writeFileSync(svg, svgFor(layout, true));
    execFileSync('rsvg-convert', ['-o', path.join(outDir, name + '.png'), svg]);
    fs.unlinkSync(svg);
  }
}

function sheet() {
  const tmp = fs.mkdtempSync('/tmp/geomirra-sheet-');
  const files = [];
  for (const name of Object.keys(MAPS)) {
    const layout = JSON.parse(fs.readFileSync(path.join(MAPS_DIR, 'layout', name + '.json'), 'utf8'));
    const svg = path.join(tmp, name + '.svg');
    fs.writeFileSync(svg, svgFor(layout, false));
    const png = path.join(tmp, name + '.png');
    execFileSync('rsvg-convert', ['-o', png, svg]);
    files.push(png);
  }
  const gif = path.join(RESOURCES, 'Pellinor.gif');
  if (fs.existsSync(gif)) files.push(gif);
  execFileSync('/usr/bin/montage', [...files, '-tile', '6x', '-geometry', '300x230>+4+4', '-background', '#ffffff',
    '-quality', '82', path.join(MAPS_DIR, 'contact-sheet.jpg')]);
  fs.rmSync(tmp, { recursive: true });
}

const args = process.argv.slice(2);
if (args[0] === '--sheet') sheet();
else overlays(args[0] || '/tmp/geomirra-overlays', args.slice(1));
