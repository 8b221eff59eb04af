#!/bin/sh
# Draws every picture of the GIF folder: simple line drawings of the options the
# wizard pages show (connectors, patterns, mounts, hangers, kits, arrestors).
#
#   data/tools/make_pictures.sh [output folder]      (default: data/app/GIF)
#
# Needs ImageMagick's convert (Debian package imagemagick) and the DejaVu fonts
# (fonts-dejavu-core). CONVERT and FONT override the program and the font.
# The output is the same on every run, so regenerated files only show up in
# git when a drawing changed.
set -eu

CONVERT=${CONVERT:-/usr/bin/convert}
FONT=${FONT:-DejaVu-Sans}
OUT=${1:-$(dirname "$0")/../app/GIF}
mkdir -p "$OUT"

# pic FILE WIDTH HEIGHT CAPTION MVG
# White canvas with a thin frame, the MVG drawing (black 2-px strokes unless the
# drawing says otherwise) and the caption centred along the bottom edge.
pic() {
    "$CONVERT" -size "$2x$3" xc:white -font "$FONT" -pointsize 11 \
        -stroke gray60 -strokewidth 1 -fill none -draw "rectangle 0,0 $(($2 - 1)),$(($3 - 1))" \
        -stroke black -strokewidth 2 -draw "$5" \
        -stroke none -fill black -pointsize 12 -gravity South -annotate +0+5 "$4" \
        +dither -colors 16 "$OUT/$1"
}

# MVG pieces. Text is drawn without a stroke, shapes with one.
t() { echo "push graphic-context stroke none fill black text $1,$2 '$3' pop graphic-context"; }
# cable seen from the side: jacket from x1 to x2 centred on y, half thickness h
cable_h() { echo "fill gray25 rectangle $1,$(($3 - $4)) $2,$(($3 + $4))"; }
cable_v() { echo "fill gray25 rectangle $(($2 - $4)),$1 $(($2 + $4)),$3"; }
# cable cross-section at x,y with radius r
section() { echo "fill gray25 circle $1,$2 $(($1 + $3)),$2 fill gray75 circle $1,$2 $(($1 + $3 / 3)),$2"; }
# vertical pipe x1..x2, y1..y2
pipe() { echo "fill gray80 rectangle $1,$3 $2,$4 stroke gray55 line $(($1 + 4)),$3 $(($1 + 4)),$4 stroke black"; }
# angle member seen from the face, with optional holes
angle() { echo "fill gray80 rectangle $1,$2 $(($1 + 24)),$3 line $(($1 + 10)),$2 $(($1 + 10)),$3"; }
holes() { x=$1; y=$2; out=""; while [ "$y" -lt "$3" ]; do out="$out fill white circle $x,$y $((x + 3)),$y"; y=$((y + 18)); done; echo "$out"; }
# wall section with hatching, x1..x2 full height h
wall() {
    out="fill gray90 rectangle $1,0 $2,$3 stroke gray50 stroke-width 1"
    y=-20; while [ "$y" -lt "$3" ]; do out="$out line $1,$((y + 30)) $2,$y"; y=$((y + 14)); done
    echo "$out stroke black stroke-width 2"
}
# arrow from x1,y1 to x2,y2 with a head at the end
arrow() {
    echo "line $1,$2 $3,$4 push graphic-context fill black translate $3,$4 rotate $5 polygon 0,0 -10,-5 -10,5 pop graphic-context"
}
# hanger strap around n cables in a row starting at x (spacing 34), centre y
strap() {
    n=$3; x2=$(($1 + 34 * n - 6)); out="fill none roundrectangle $(($1 - 18)),$(($2 - 16)) $x2,$(($2 + 16)) 8,8"
    i=0; while [ $i -lt "$n" ]; do out="$out $(section $(($1 + 34 * i)) "$2" 12)"; i=$((i + 1)); done
    echo "$out"
}
# grounding kit: cable, clamp, wire to a lug
groundkit() {
    echo "$(cable_h 10 190 60 9) fill gray70 rectangle 80,46 112,74 line 96,74 96,120 line 96,120 150,150
          fill gray85 roundrectangle 146,140 182,162 4,4 fill white circle 158,151 161,151 fill white circle 172,151 175,151"
}

# ---- Custom Settings dialog -------------------------------------------------
pic stanhang.gif 200 160 "Standard Hanger, Angle Adapter" "
  $(angle 20 8 130) $(holes 30 20 130)
  fill gray85 rectangle 44,56 112,74 fill white circle 54,65 57,65
  $(strap 134 65 2)
  line 158,45 158,86
  $(t 50 100 'adapter') $(t 120 100 'hanger')"
pic snapinhang.gif 200 160 "Snap-In Hanger" "
  fill gray80 rectangle 20,84 180,100 fill white circle 100,92 104,92
  $(section 100 46 18)
  fill none path 'M 76,50 A 25,25 0 1,1 124,50'
  line 80,62 94,86 line 120,62 106,86 line 94,86 90,104 line 106,86 110,104
  $(t 20 120 'one hole per hanger')"
pic clickonhang.gif 200 160 "Click-On Hanger" "
  fill gray80 rectangle 20,20 36,130
  line 36,75 70,75
  fill gray90 roundrectangle 70,50 110,100 6,6 $(section 90 75 14)
  line 110,75 126,75
  fill gray90 roundrectangle 126,50 166,100 6,6 $(section 146 75 14)
  $(t 60 118 'clicks onto the next')"
pic grabfasthang.gif 200 160 "Grabfast Clamp" "
  fill gray80 rectangle 14,60 186,72
  fill gray90 path 'M 40,60 L 40,36 Q 70,18 100,36 L 100,60 Z'
  $(section 70 44 13)
  fill gray90 path 'M 110,60 L 110,36 Q 140,18 170,36 L 170,60 Z'
  $(section 140 44 13)
  line 105,30 105,92 $(t 40 108 'clamps onto the member')"
pic hoist3.gif 160 200 "Hoisting Grip" "
  $(cable_v 60 80 172 8)
  fill none ellipse 80,26 14,20 0,360 line 72,44 74,60 line 88,44 86,60
  stroke gray40 stroke-width 1
  line 70,60 92,80 line 92,60 70,80 line 70,80 92,100 line 92,80 70,100 line 70,100 92,120
  line 92,100 70,120 line 70,120 92,140 line 92,120 70,140 line 70,140 92,160 line 92,140 70,160
  stroke black stroke-width 2 line 70,60 70,160 line 92,60 92,160
  $(t 100 112 'mesh') $(t 100 126 'sleeve')"

# ---- antenna page -----------------------------------------------------------
pic 429-1.GIF 220 180 "Type N Connector" "
  $(cable_h 10 70 90 10)
  fill gray80 rectangle 70,74 116,106
  fill gray65 polygon 116,66 128,62 140,66 140,114 128,118 116,114
  fill gray75 rectangle 140,68 180,112
  stroke gray40 line 148,68 148,112 line 156,68 156,112 line 164,68 164,112 line 172,68 172,112 stroke black
  fill white rectangle 180,86 196,94
  $(t 24 50 'cable') $(t 120 50 'coupling nut') $(t 176 128 'pin')"
pic 430-1.GIF 220 180 "7-16 DIN Connector" "
  $(cable_h 8 60 90 12)
  fill gray80 rectangle 60,70 100,110
  fill gray65 polygon 100,58 114,52 128,58 128,122 114,128 100,122
  fill gray75 rectangle 128,54 182,126
  stroke gray40 line 140,54 140,126 line 152,54 152,126 line 164,54 164,126 line 176,54 176,126 stroke black
  fill white rectangle 182,84 204,96
  $(t 20 44 'cable') $(t 110 42 'large coupling nut')"
pic OMNI.GIF 285 190 "Omnidirectional Pattern" "
  stroke gray60 stroke-width 1 line 20,90 140,90 line 80,30 80,150 stroke black stroke-width 2
  fill lightblue circle 80,90 135,90
  line 215,40 215,140
  fill lightblue ellipse 182,90 30,12 0,360 fill lightblue ellipse 248,90 30,12 0,360
  $(t 52 170 'azimuth') $(t 190 170 'elevation')"
pic SECTOR.GIF 285 190 "Sector Pattern" "
  stroke gray60 stroke-width 1 line 20,90 190,90 line 60,30 60,150
  line 60,90 150,46 line 60,90 150,134 stroke black stroke-width 2
  fill lightblue ellipse 115,90 56,34 0,360 fill lightblue ellipse 52,90 9,7 0,360
  $(t 200 60 'main beam') $(t 200 120 'e.g. 65 deg') $(t 20 170 'azimuth, antenna at the crossing')"
pic 2TO1.GIF 550 180 "Single Polarization: one vertical dipole column" "
  fill gray85 roundrectangle 60,20 130,150 6,6
  fill gray40 rectangle 93,34 97,64 fill gray40 rectangle 93,70 97,100 fill gray40 rectangle 93,106 97,136
  $(arrow 200 130 200 40 -90) $(t 212 60 'electric field')
  $(t 340 70 'One connector per antenna.') $(t 340 90 'One feeder run per antenna.')"
pic 3TO2.GIF 550 180 "Dual Slant Polarization: +45 and -45 deg" "
  fill gray85 roundrectangle 60,20 130,150 6,6
  line 80,36 110,66 line 110,36 80,66 line 80,70 110,100 line 110,70 80,100 line 80,104 110,134 line 110,104 80,134
  $(arrow 180 130 260 50 -45) $(arrow 260 130 180 50 -135)
  $(t 340 70 'Two connectors per antenna.') $(t 340 90 'Two feeder runs per antenna.')"
pic SEC-TILT.GIF 180 180 "Tilt Mount" "
  $(pipe 30 42 6 160)
  fill gray85 polygon 96,20 118,24 100,150 78,146
  line 42,30 107,30 line 42,138 84,138
  fill gray60 circle 107,30 110,30 fill gray60 circle 84,138 87,138
  $(t 120 90 'tilt') $(t 120 104 '0-15 deg')"
pic SECFLUSH.GIF 180 180 "No Tilt Mount" "
  $(pipe 30 42 6 160)
  fill gray85 rectangle 90,20 112,150
  line 42,36 90,36 line 42,134 90,134
  $(t 118 90 'flush')"
pic SEC-TUBE.GIF 180 180 "Tube Mount" "
  $(pipe 20 34 40 170) $(pipe 70 80 6 160)
  line 34,60 70,60 line 34,140 70,140
  fill gray85 rectangle 110,16 132,130 line 80,30 110,30 line 80,116 110,116
  $(t 12 30 'tower') $(t 84 150 'tube')"
pic MICRO.GIF 180 180 "MicroSite Mount (top view)" "
  fill none polygon 90,36 140,122 40,122
  fill gray60 circle 90,92 98,92
  line 90,92 90,36 line 90,92 140,122 line 90,92 40,122
  fill gray85 push graphic-context translate 90,36 rotate 0 rectangle -24,-8 24,0 pop graphic-context
  push graphic-context translate 140,122 rotate 120 rectangle -24,-8 24,0 pop graphic-context
  push graphic-context translate 40,122 rotate 240 rectangle -24,-8 24,0 pop graphic-context
  $(t 104 96 'pole')"
pic cold.gif 220 180 "Cold Shrink Kit" "
  $(cable_h 8 70 80 10) fill gray25 rectangle 150,74 212,86
  fill gray75 rectangle 70,70 150,90
  fill gray55 roundrectangle 56,60 164,100 10,10
  $(t 12 120 'feeder') $(t 160 120 'jumper') $(t 64 50 'tube shrinks over the joint')"
pic P565.GIF 200 230 "Butyl Tape Weatherproofing" "
  $(cable_v 8 100 70 10) fill gray25 rectangle 96,160 104,200
  fill gray75 rectangle 88,70 112,160
  stroke darkorange stroke-width 3
  line 82,76 118,90 line 82,90 118,104 line 82,104 118,118 line 82,118 118,132 line 82,132 118,146 line 82,146 118,160
  stroke black stroke-width 2 $(t 122 110 'tape wraps,') $(t 122 124 'half overlap')"

# ---- jumper pages -----------------------------------------------------------
pic 429-2.GIF 220 180 "Right Angle Type N Connector" "
  $(cable_h 10 90 70 10)
  fill gray80 rectangle 90,56 140,86
  fill gray80 rectangle 108,86 136,112
  fill gray75 rectangle 102,112 142,146
  stroke gray40 line 102,120 142,120 line 102,128 142,128 line 102,136 142,136 stroke black
  $(t 20 50 'jumper') $(t 150 134 'nut')"
pic 430-2.GIF 220 180 "Right Angle 7-16 DIN Connector" "
  $(cable_h 8 84 66 12)
  fill gray80 rectangle 84,48 144,84
  fill gray80 rectangle 104,84 140,106
  fill gray75 rectangle 94,106 150,150
  stroke gray40 line 94,116 150,116 line 94,126 150,126 line 94,136 150,136 stroke black
  $(t 20 40 'jumper') $(t 158 134 'large nut')"
# arrestor drawings: wall on the right, ground bar below
surge() {
    pic "$1" 322 224 "$2" "
  $(wall 250 270 224)
  fill gray70 rectangle 20,178 240,190 $(t 24 174 'ground bar')
  $(cable_h 10 70 80 9) $(cable_h 180 250 80 9)
  $3
  line 125,110 125,178"
}
surge WALLSG2.GIF "Gas Tube Arrestor" "
  fill gray80 rectangle 70,64 180,96 fill gray60 rectangle 104,96 146,116
  fill white roundrectangle 110,98 140,112 4,4 $(t 84 56 'replaceable gas tube')"
surge WALLSIT2.GIF "Integrated Arrestor and Entry Ground" "
  fill gray85 rectangle 196,30 250,150 fill gray60 rectangle 196,60 250,100
  fill gray80 rectangle 70,66 196,94 line 125,94 125,110 $(t 150 24 'entry panel')"
surge WALLSMI2.GIF "Miniature Protector" "
  fill gray80 rectangle 100,70 150,90 line 70,80 100,80 line 150,80 180,80 line 125,90 125,110 $(t 96 56 'miniature body')"
surge BWALLST2.GIF "K-Series Bulkhead Protector" "
  fill gray80 rectangle 70,66 250,94 fill gray60 rectangle 240,56 250,104 fill gray60 rectangle 270,56 280,104
  fill gray80 rectangle 270,70 300,90 line 125,94 125,110 $(t 150 40 'through the wall')"
surge WALLST2.GIF "Surge Arrestor" "
  fill gray80 rectangle 70,66 180,94 fill gray70 rectangle 116,94 134,110 $(t 80 56 'quarter-wave stub')"
pic na.gif 200 150 "No picture available" "
  stroke gray60 line 40,20 160,110 line 160,20 40,110 stroke black fill none rectangle 40,20 160,110"
pic aport2.gif 200 200 "Portguard II System" "
  $(wall 150 170 200)
  fill gray85 rectangle 138,30 150,150
  fill gray70 rectangle 20,164 140,174
  $(cable_h 10 138 50 7) $(cable_h 10 138 80 7) $(cable_h 10 138 110 7)
  line 60,57 60,164 line 80,87 80,164 line 100,117 100,164
  $(t 20 160 'ground bar')"

# ---- installation hardware --------------------------------------------------
pic roundhang.gif 200 160 "Hanger for Round Members" "
  $(pipe 20 46 8 140)
  fill none roundrectangle 14,52 52,80 10,10
  fill gray85 rectangle 52,58 100,74
  $(strap 122 66 2)
  $(t 60 104 'band clamp')"
i=2
for n in 2 4 6; do
    draw="fill gray80 rectangle 20,20 32,140"
    k=0
    while [ $k -lt $((n / 2)) ]; do
        y=$((34 + k * 38))
        draw="$draw line 32,$y 60,$y fill gray90 roundrectangle 60,$((y - 15)) 94,$((y + 15)) 5,5 $(section 77 $y 11)
              line 94,$y 110,$y fill gray90 roundrectangle 110,$((y - 15)) 144,$((y + 15)) 5,5 $(section 127 $y 11)"
        k=$((k + 1))
    done
    pic coadapt$n.gif 200 160 "Click-On Adapter, $n Runs" "$draw"
done
for fam in a b; do
    for n in 1 2 3; do
        draw="fill gray80 rectangle 14,96 186,108"
        k=0
        while [ $k -lt $n ]; do
            x=$((40 + k * 50))
            if [ $fam = a ]; then
                draw="$draw fill gray90 path 'M $((x - 20)),96 L $((x - 20)),70 Q $x,50 $((x + 20)),70 L $((x + 20)),96 Z' $(section $x 78 12)"
            else
                draw="$draw fill gray90 rectangle $((x - 20)),60 $((x + 20)),96 $(section $x 78 12) line $((x - 24)),60 $((x + 24)),60"
            fi
            k=$((k + 1))
        done
        cap=$(echo $fam | tr ab AB)
        runs=Runs; [ $n = 1 ] && runs=Run
        pic gf$fam$n.gif 200 160 "Grabfast $cap Clamp, $n $runs" "$draw line 100,36 100,130"
    done
done
pic hoistkit.gif 160 200 "Hoisting Grip Kit" "
  $(cable_v 100 80 200 8)
  fill none ellipse 80,72 12,16 0,360 line 72,86 74,100 line 88,86 86,100
  stroke gray40 stroke-width 1 line 70,100 92,120 line 92,100 70,120 line 70,120 92,140 line 92,120 70,140
  stroke black stroke-width 2 line 70,100 70,160 line 92,100 92,160
  fill none path 'M 68,40 Q 80,22 92,40 L 92,56 L 68,56 Z' line 80,8 80,22
  $(t 98 46 'shackle') $(t 86 14 'lanyard')"
pic vxkit.gif 200 160 "Customer Installation Kit" "
  fill gray85 rectangle 30,40 170,120 line 30,40 60,20 line 170,40 140,20 line 60,20 140,20
  $(t 66 84 'hangers, ties,') $(t 66 100 'labels, sealant')"
pic vxlabel.gif 200 160 "Feeder Label Set" "
  fill gold roundrectangle 20,40 80,70 4,4 fill lightblue roundrectangle 110,40 170,70 4,4
  fill lightgreen roundrectangle 20,90 80,120 4,4 fill pink roundrectangle 110,90 170,120 4,4
  $(t 46 60 '1') $(t 136 60 '2') $(t 46 110 '3') $(t 136 110 '4')"
pic angleadapt.gif 200 160 "Angle Adapter" "
  $(angle 20 8 140) $(holes 30 22 140)
  fill gray85 rectangle 44,60 150,80 fill white circle 56,70 59,70 fill white circle 140,70 143,70
  $(t 60 104 'hangers bolt here')"
pic roundadapt.gif 200 160 "Angle-to-Round Adapter" "
  $(pipe 20 46 8 140)
  fill none roundrectangle 14,54 52,84 10,10
  fill gray85 rectangle 52,60 150,78 fill white circle 140,69 143,69
  $(t 60 104 'clamps to a pipe')"
pic ppkit1.gif 200 160 "Pre-Punched Kit, Single Hole" "
  $(angle 20 8 140) $(holes 30 22 140)
  fill gray60 rectangle 60,62 100,72 fill gray40 polygon 100,58 110,58 110,76 100,76
  $(t 60 104 'bolt, washer, nut')"
pic ppkit2.gif 200 160 "Pre-Punched Kit, Double Hole" "
  $(angle 20 8 140) $(holes 30 22 140)
  fill gray60 rectangle 60,44 100,54 fill gray40 polygon 100,40 110,40 110,58 100,58
  fill gray60 rectangle 60,80 100,90 fill gray40 polygon 100,76 110,76 110,94 100,94
  $(t 60 120 'two bolts per hanger')"
pic legclamp.gif 200 160 "Leg Adapter, 6 in and Over" "
  fill gray80 circle 70,76 120,76 fill none circle 70,76 124,76
  fill gray85 rectangle 124,68 160,84 $(section 172 76 10)
  $(t 128 50 'band clamp')"
pic legadapt.gif 200 160 "Leg Adapter, under 6 in" "
  fill gray80 circle 60,76 84,76 fill none circle 60,76 88,76
  fill gray85 rectangle 88,68 130,84 $(section 144 76 10)
  $(t 30 124 'one size per diameter')"
for n in 3 4; do
    draw="fill gray80 circle 100,76 160,76"
    k=0
    while [ $k -lt $n ]; do
        x=$((100 + (k - (n - 1) / 2) * 28 - (n % 2 - 1) * 14))
        draw="$draw fill white circle $x,76 $((x + 10)),76"
        k=$((k + 1))
    done
    pic boot$n.gif 200 160 "Cable Entry Boot, $n Holes" "$draw"
done
for n in 4 12; do
    draw="fill gray85 rectangle 20,20 180,130"
    cols=2; [ $n = 12 ] && cols=4
    rows=$((n / cols)); r=0
    while [ $r -lt $rows ]; do
        c=0
        while [ $c -lt $cols ]; do
            x=$((20 + (2 * c + 1) * 80 / cols)); y=$((20 + (2 * r + 1) * 110 / (2 * rows) ))
            draw="$draw fill white circle $x,$y $((x + 12)),$y"
            c=$((c + 1))
        done
        r=$((r + 1))
    done
    pic plate$n.gif 200 160 "Entrance Plate, $n Ports" "$draw"
done

# ---- mount types, grounding and weatherproofing kits ("Graphics") ------------
pic mt-angpp.gif 200 160 "Angle, Pre-Punched" "$(angle 80 8 140) $(holes 90 20 140)"
pic mt-angss.gif 200 160 "Angle, Solid Steel" "$(angle 80 8 140) $(t 112 80 'drill on site')"
pic mt-rface.gif 200 160 "Round Member, Face Mount" "
  $(pipe 40 70 8 140) fill gray85 rectangle 70,60 110,74 $(strap 128 67 1)"
pic mt-round.gif 200 160 "Round Member" "$(pipe 80 110 8 140) fill none roundrectangle 74,60 116,84 10,10"
pic mt-both.gif 200 160 "Angle and Round Members" "$(angle 30 8 140) $(pipe 120 150 8 140)"
pic mt-rleg.gif 200 160 "Round Leg Tower" "
  fill gray80 polygon 60,140 76,140 96,8 88,8 fill gray80 polygon 140,140 124,140 104,8 112,8
  line 70,100 130,100 line 78,60 122,60 line 70,100 122,60 line 78,60 130,100"
pic mt-chan.gif 200 160 "Channel 40 x 22 x 1.5 mm" "
  fill gray80 polygon 60,40 140,40 140,52 72,52 72,108 140,108 140,120 60,120
  $(t 84 84 'section view')"
pic gk-std.gif 200 180 "Standard Grounding Kit" "$(groundkit) $(t 20 30 'clamp, wire and lug')"
pic gk-plus.gif 200 180 "Grounding Kit PLUS" "$(groundkit) fill gray55 rectangle 76,40 116,80 $(t 20 30 'with weatherproofing cover')"
pic gk-earth.gif 200 180 "EARTHWELL Grounding Kit" "$(groundkit) line 40,110 40,140 line 28,140 52,140 line 32,146 48,146 $(t 20 30 'bonds to a ground electrode')"

# ---- installation types (site location page) --------------------------------
panel() { echo "fill gray85 rectangle $1,$2 $(($1 + 8)),$(($2 + 24))"; }
pic TOWER.GIF 140 170 "Tower" "
  fill none polygon 50,150 90,150 74,20 66,20
  line 52,130 88,130 line 55,105 85,105 line 58,80 82,80 line 62,55 78,55
  line 52,130 85,105 line 88,130 55,105 line 55,105 82,80 line 85,105 58,80 line 58,80 78,55 line 82,80 62,55
  $(panel 52 22) $(panel 80 22) line 60,34 66,34 line 74,34 80,34"
pic MONOPOLE.GIF 140 170 "Monopole" "
  fill gray80 polygon 62,150 78,150 73,30 67,30
  line 50,36 90,36 $(panel 44 26) $(panel 88 26)"
pic ROOFTOP.GIF 140 170 "Roof-Top" "
  fill gray90 rectangle 20,80 120,150
  stroke gray50 line 30,95 50,95 line 60,95 80,95 line 90,95 110,95 line 30,120 50,120 line 60,120 80,120 line 90,120 110,120 stroke black
  fill gray80 rectangle 66,30 72,80 $(panel 56 34) $(panel 74 34)"
pic PARAPET.GIF 140 170 "Parapet" "
  fill gray90 rectangle 20,70 120,150 fill gray80 rectangle 20,62 120,70
  $(panel 14 40) line 22,52 26,52 line 26,52 26,62 $(panel 118 40) line 114,52 118,52 line 114,52 114,62"

echo "pictures written to $OUT"
