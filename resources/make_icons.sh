#!/usr/bin/env bash
# Redraws the program icon in every size from one 256-pixel picture (needs ImageMagick and
# fonts-ipafont-gothic). The 32-pixel window icon is kept to 256 colours; the others to 8 bits a
# channel, all the screen shows and quicker to decode at every start.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
mkdir -p icons
convert -size 256x256 xc:none \
    -fill '#1f5fa8' -draw 'roundrectangle 8,8 247,247 40,40' \
    -fill '#f4c430' -draw 'roundrectangle 20,20 140,140 24,24' \
    -fill white -draw 'roundrectangle 116,116 236,236 24,24' \
    -font "$font" \
    -fill '#1f2a44' -pointsize 104 -annotate +30+122 'あ' \
    -fill '#c0392b' -pointsize 104 -annotate +124+218 'ワ' \
    icons/mojikaekko-256.png
for size in 16 20 22 24 28 40 44 48 64 128; do
    convert icons/mojikaekko-256.png -resize ${size}x${size} -depth 8 icons/mojikaekko-$size.png
done
convert icons/mojikaekko-256.png -resize 32x32 -colors 256 PNG8:icons/mojikaekko-32.png
