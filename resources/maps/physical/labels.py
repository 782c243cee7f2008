"""Where a label's text stands on its picture, and label overlays for checking the pictures."""
import json
import os

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_BOLD = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'
FONT_BOLD_ITALIC = '/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf'

_fonts = {}


def font(size, italic=False):
    key = (size, italic)
    if key not in _fonts:
        path = FONT_BOLD_ITALIC if italic and os.path.exists(FONT_BOLD_ITALIC) else FONT_BOLD
        _fonts[key] = ImageFont.truetype(path, size)
    return _fonts[key]


def load_layouts():
    with open(os.path.join(HERE, 'label_layouts.json'), encoding='utf-8') as f:
        return json.load(f)


def _wrap(text, f, width):
    lines, line = [], ''
    for word in text.split(' '):
        trial = word if not line else line + ' ' + word
        if line and f.getlength(trial) > width:
            lines.append(line)
            line = word
        else:
            line = trial
    lines.append(line)
    return lines


def text_lines(label):
    """The label's text laid out as a label shows it (bold, top-aligned, wrapped when multi-line).

    Returns a list of (x, y, width, text) per line, in picture pixels."""
    f = font(label['size'], label.get('italic', False))
    lines = _wrap(label['text'], f, label['width']) if label['multiline'] else [label['text']]
    ascent, descent = f.getmetrics()
    step = ascent + descent + 1
    out = []
    for i, t in enumerate(lines):
        if i and label['top'] + 1 + i * step >= label['top'] + label['height']:
            break  # the label shows only the lines that start inside its box
        w = min(f.getlength(t), label['width'])
        if label['align'] == 0:
            x = label['left']
        elif label['align'] == 2:
            x = label['left'] + label['width'] - w
        else:
            x = label['left'] + (label['width'] - w) / 2
        out.append((x, label['top'] + 1 + i * step, w, t))
    return out


def text_box(label):
    """Bounding box (x0, y0, x1, y1) of the label's text."""
    ls = text_lines(label)
    f = font(label['size'], label.get('italic', False))
    ascent, descent = f.getmetrics()
    x0 = min(l[0] for l in ls)
    x1 = max(l[0] + l[2] for l in ls)
    return x0, ls[0][1], x1, ls[-1][1] + ascent + descent


def anchor_point(label, anchor='c'):
    """The point of the text that stands for its feature: centre, start or end of the text."""
    x0, y0, x1, y1 = text_box(label)
    ym = (y0 + y1) / 2
    if anchor == 's':
        return x0, ym
    if anchor == 'e':
        return x1, ym
    return (x0 + x1) / 2, ym


def draw_labels(img, labels, boxes=False):
    """Lays the labels' texts over a copy of the picture as the program would show them."""
    out = img.convert('RGB').copy()
    d = ImageDraw.Draw(out)
    for lab in labels:
        f = font(lab['size'], lab.get('italic', False))
        col = (0, 0, 0) if lab['color'] == 'black' else (255, 255, 255)
        if boxes:
            d.rectangle([lab['left'], lab['top'], lab['left'] + lab['width'] - 1, lab['top'] + lab['height'] - 1],
                        outline=(255, 0, 255))
            if 'hotspot' in lab:
                hx, hy, hw, hh = lab['hotspot']
                d.rectangle([hx, hy, hx + hw - 1, hy + hh - 1], outline=(0, 255, 255))
        # a label clips its text to its box
        layer = Image.new('L', out.size, 0)
        ld = ImageDraw.Draw(layer)
        for x, y, w, t in text_lines(lab):
            ld.text((x, y), t, font=f, fill=255)
        clip = Image.new('L', out.size, 0)
        ImageDraw.Draw(clip).rectangle([lab['left'], lab['top'], lab['left'] + lab['width'] - 1,
                                        lab['top'] + lab['height'] - 1], fill=255)
        layer = ImageChops.multiply(layer, clip)
        out.paste(Image.new('RGB', out.size, col), (0, 0), layer)
    return out


def _srgb_to_linear(c):
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def _linear_to_srgb(c):
    c = np.clip(c, 0, 1)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * np.power(c, 1 / 2.4) - 0.055)


def _luminance(lin):
    return lin[..., 0] * 0.2126 + lin[..., 1] * 0.7152 + lin[..., 2] * 0.0722


def label_area(label, size, feather=5.0):
    """Soft mask of the part of a label's box where its text may stand (any language)."""
    f = font(label['size'], label.get('italic', False))
    ascent, descent = f.getmetrics()
    x0, y0 = label['left'], label['top']
    x1 = label['left'] + label['width']
    if label['multiline']:
        y1 = label['top'] + label['height']
    else:
        y1 = label['top'] + min(label['height'], ascent + descent + 3)
    m = Image.new('L', size, 0)
    ImageDraw.Draw(m).rectangle([x0 - 2, y0 - 1, x1 + 1, y1 + 1], fill=255)
    return np.asarray(m.filter(ImageFilter.GaussianBlur(feather)), np.float32) / 255.0


def text_mask(label, size):
    f = font(label['size'], label.get('italic', False))
    m = Image.new('L', size, 0)
    d = ImageDraw.Draw(m)
    for x, y, w, t in text_lines(label):
        d.text((x, y), t, font=f, fill=255)
    return np.asarray(m.filter(ImageFilter.MaxFilter(5)), np.float32) / 255.0


def contrast_ratio(img, label):
    """Contrast between the label's colour and the brighter (white text) or darker (black
    text) tenth of the picture under its text."""
    lin = _srgb_to_linear(np.asarray(img.convert('RGB'), np.float32) / 255.0)
    y = _luminance(lin)
    m = text_mask(label, img.size) > 0.5
    if not m.any():
        return float('inf')
    if label['color'] == 'black':
        bg = np.percentile(y[m], 10)
        return (bg + 0.05) / 0.05
    bg = np.percentile(y[m], 90)
    return 1.05 / (bg + 0.05)


WHITE_TEXT_MAX_LUMINANCE = 0.26   # contrast 3.4 : 1 at worst against white
BLACK_TEXT_MIN_LUMINANCE = 0.17   # contrast 4.4 : 1 at worst against black


def protect_labels(img, labels):
    """Tones the picture down under white labels and up under black ones, softly and only where
    the picture is too bright or too dark for the label's text to read."""
    rgb = np.asarray(img.convert('RGB'), np.float32) / 255.0
    lin = _srgb_to_linear(rgb)
    for lab in labels:
        w = label_area(lab, img.size)
        box = w > 0.003
        if not box.any():
            continue
        y = _luminance(lin) + 1e-6
        if lab['color'] == 'black':
            lo = BLACK_TEXT_MIN_LUMINANCE
            knee = lo * 1.6
            # lift the dark end: luminance below the knee is raised towards it smoothly
            target = np.where(y < knee, lo + (knee - lo) * (y / knee), y)
            # brighten keeping the hue (as if in stronger light) rather than fading towards white
            lifted = np.clip(lin * (target / y)[..., None], 0, 1)
            lin = np.where(box[..., None], lin * (1 - w[..., None]) + lifted * w[..., None], lin)
        else:
            hi = WHITE_TEXT_MAX_LUMINANCE
            knee = hi * 0.6
            # compress the bright end: luminance above the knee is squeezed below the limit
            over = np.maximum(y - knee, 0)
            target = np.where(y > knee, knee + (hi - knee) * (1 - np.exp(-over / (hi - knee))), y)
            k = target / y
            dimmed = lin * k[..., None]
            lin = np.where(box[..., None], lin * (1 - w[..., None]) + dimmed * w[..., None], lin)
    out = _linear_to_srgb(lin)
    return Image.fromarray((out * 255 + 0.5).astype(np.uint8), 'RGB')
