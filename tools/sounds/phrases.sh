#!/bin/sh
# Speaks the chick's cheering phrases (played now and then while dressing up)
# with espeak-ng and raises them with sox into a small, bright chick voice.
# Output: assets/audio/voice/phrase1.wav ... mono, 22050 Hz, 16-bit, -3 dBFS.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/audio/voice"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# id|text (Mandarin)
phrases='phrase1|哇，好漂亮！
phrase2|我好喜欢！
phrase3|太可爱了！
phrase4|真好看！
phrase5|再试一件吧！'

echo "$phrases" | while IFS='|' read -r id text; do
    espeak-ng -v cmn+f4 -p 90 -s 160 -a 100 -w "$tmp/$id.wav" "$text"
    # Trim espeak's leading and trailing silence, shift up four semitones
    # (formants too, which is what makes it sound small), remove rumble and
    # DC, fade both ends so nothing clicks, and normalise to -3 dBFS.
    sox "$tmp/$id.wav" -r 22050 -c 1 -b 16 "$out/$id.wav" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
        gain -6 pitch 400 highpass 90 \
        fade q 0.01 reverse fade q 0.04 reverse pad 0.01 0.01 \
        gain -n -3
    printf '  %-12s %5.2f s  %s\n' "$id.wav" "$(soxi -D "$out/$id.wav")" "$text"
done
