#!/bin/sh
# Draws the pictures stored with the windows (needs ImageMagick 6 and a POSIX
# awk; the texts use the DejaVu fonts). The results are committed; run this
# only to change them.
set -e
out=${1:-pictures}
mkdir -p "$out"

# Switch or lock mode: a code from the telephone closes the switch for the set
# time, then it opens again. The time's label keeps clear of the bottom edge.
convert -size 460x150 xc:white -stroke black -strokewidth 2 -fill none \
  -draw "line 20,110 440,110" -draw "line 20,110 20,12" \
  -draw "polyline 20,100 120,100 120,32 300,32 300,100 430,100" \
  -stroke '#0050b0' -draw "line 120,124 300,124" -draw "line 120,119 120,129" -draw "line 300,119 300,129" \
  -fill '#f0c040' -stroke black -draw "roundrectangle 60,12 100,52 6,6" \
  -fill black -stroke none -font DejaVu-Sans -pointsize 16 -draw "text 66,38 '# *'" \
  -fill '#0050b0' -draw "text 190,143 'T [s]'" \
  -fill '#909090' -draw "rectangle 360,17 400,67" -fill white -draw "circle 390,42 394,42" \
  -quality 90 "$out/switch.jpg"

# Button mode and the other modes: the switch follows the pressed call button
# or the call itself.
convert -size 460x150 xc:white -stroke black -strokewidth 2 -fill none \
  -draw "line 20,110 440,110" -draw "line 20,110 20,12" \
  -draw "polyline 20,100 90,100 90,32 380,32 380,100 430,100" \
  -fill '#d8d8dc' -draw "roundrectangle 30,7 70,77 6,6" \
  -fill '#f0c040' -draw "roundrectangle 40,32 60,42 2,2" -draw "roundrectangle 40,48 60,58 2,2" \
  -fill none -stroke '#0050b0' -draw "line 90,124 380,124" -draw "line 90,119 90,129" -draw "line 380,119 380,129" \
  -fill '#0050b0' -stroke none -font DejaVu-Sans -pointsize 16 -draw "text 207,143 '((( )))'" \
  -quality 90 "$out/button.jpg"

# The intro window's picture: the door panel. Its surroundings are
# transparent, so the window's colour shows around it.
convert -size 185x257 xc:none -fill '#c8c8cd' -stroke '#5a5a5a' -strokewidth 2 \
  -draw "roundrectangle 40,10 145,247 12,12" -stroke '#3c3c3c' -strokewidth 2 \
  -draw "line 70,40 115,40" -draw "line 70,50 115,50" -draw "line 70,60 115,60" \
  -fill '#f0e6a0' -stroke '#5a5a5a' \
  -draw "roundrectangle 62,100 123,122 4,4" -draw "roundrectangle 62,134 123,156 4,4" \
  -draw "roundrectangle 62,168 123,190 4,4" -draw "roundrectangle 62,202 123,224 4,4" \
  -strip PNG32:"$out/intro.png"

# The tone samples' picture: the door unit sends its tones down the line to a
# loudspeaker. The curves are drawn as short straight pieces, as ImageMagick
# would close a curved polyline.
curves=$(awk 'function piece(x0, y0, x1, y1) { printf "line %.1f,%.1f %.1f,%.1f\n", x0, y0, x1, y1 }
function line(x) { # two bursts of tone between quiet stretches
  if (x >= 78 && x <= 126) return 45 - 8 * sin((x - 78) * 2 * pi / 16)
  if (x >= 146 && x <= 194) return 45 - 8 * sin((x - 146) * 2 * pi / 16)
  return 45
}
BEGIN {
  pi = atan2(0, -1)
  print "stroke black stroke-width 2"
  for (x = 56; x < 214; x++)
    piece(x, line(x), x + 1, line(x + 1))
  print "stroke #0050b0 stroke-width 3" # sound waves in front of the loudspeaker
  for (r = 22; r <= 46; r += 12)
    for (a = -40; a < 40; a += 5)
      piece(238 + r * cos(a * pi / 180), 45 + r * sin(a * pi / 180),
            238 + r * cos((a + 5) * pi / 180), 45 + r * sin((a + 5) * pi / 180))
}')
convert -size 300x90 xc:white -stroke '#5a5a5a' -strokewidth 2 -fill '#c8c8cd' \
  -draw "roundrectangle 16,6 56,84 6,6" -stroke '#3c3c3c' \
  -draw "line 26,18 46,18" -draw "line 26,24 46,24" -draw "line 26,30 46,30" \
  -fill '#f0e6a0' -stroke '#5a5a5a' -draw "roundrectangle 26,46 46,56 2,2" -draw "roundrectangle 26,64 46,74 2,2" \
  -fill '#3c3c3c' -stroke black -draw "rectangle 214,35 226,55" -draw "polygon 226,35 244,18 244,72 226,55" \
  -fill none -draw "$curves" \
  -quality 90 "$out/tones.jpg"

# The maker's logo of the about box and the main window (a BMP, as the
# language files name it).
convert -size 150x70 xc:'#f4f4f6' -fill '#1d4f91' -draw "roundrectangle 4,8 34,62 6,6" \
  -fill '#f0c040' -draw "roundrectangle 11,30 27,36 2,2" -draw "roundrectangle 11,42 27,48 2,2" \
  -fill '#1d4f91' -font DejaVu-Sans-Bold -pointsize 15 -draw "text 42,34 'Vela'" \
  -fill '#555555' -font DejaVu-Sans -pointsize 12 -draw "text 42,52 'DoorPhone'" \
  -type TrueColor BMP3:"${2:-work}/Quorinda.BMP"
