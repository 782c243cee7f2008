// What each political picture shows: the source units that make each place,
// the part of the globe that is cut out for it, the projection family the
// layout is fitted with, and the few insets and moved islands.
//
// Unit keys:
//   "A0:<name>"                   a country of the 1:10m countries layer
//   "A1:<ISO3>:<name>"            a state or province of the 1:10m admin-1 layer
//   "A1:<ISO3>:region=<region>"   every admin-1 unit whose region field matches
//   "US:<name>"                   a US Census state
// Suffixes, any number of them, each narrowing the polygons taken:
//   "@w,s,e,n"    only polygons whose bounding-box centre lies in the box
//   "!w,s,e,n"    every polygon but those whose centre lies in the box
//   "|lat>v", "|lat<v", "|lon>v", "|lon<v"   the unit cut along a parallel or meridian

const CRIMEA = '32.3,44.2,36.7,46.3';
const SAHARA_LINE = 27.6667; // the 1958 border of Morocco and Western Sahara

const a0 = (...names) => names.map((n) => 'A0:' + n);
const a1 = (iso, ...names) => names.map((n) => `A1:${iso}:${n}`);

// Old French regions by department number.
const FRANCE_REGIONS = [
  ['Brittany', ['22', '29', '35', '56']],
  ['Basse Normandie', ['14', '50', '61']],
  ['Haute Normandie', ['27', '76']],
  ['Nord-Pas de Calais', ['59', '62']],
  ['Picardie', ['02', '60', '80']],
  ['Ile-de-France', ['75', '77', '78', '91', '92', '93', '94', '95']],
  ['Champagne Adrennes', ['08', '10', '51', '52']],
  ['Lorraine', ['54', '55', '57', '88']],
  ['Alsace', ['67', '68']],
  ['Franche Comté', ['25', '39', '70', '90']],
  ['Burgundy', ['21', '58', '71', '89']],
  ['Centre', ['18', '28', '36', '37', '41', '45']],
  ['Pays de la Loire', ['44', '49', '53', '72', '85']],
  ['Poitou-Charentes', ['16', '17', '79', '86']],
  ['Limousin', ['19', '23', '87']],
  ['Auvergne', ['03', '15', '43', '63']],
  ['Rhône-Alpes', ['01', '07', '26', '38', '42', '69', '73', '74']],
  ['Provence-Alpes-Côte d\'Azur', ['04', '05', '06', '13', '83', '84']],
  ['Languedoc-Roussillon', ['11', '30', '34', '48', '66']],
  ['Midi-Pyrénées', ['09', '12', '31', '32', '46', '65', '81', '82']],
  ['Aquitaine', ['24', '33', '40', '47', '64']],
  ['Corsica', ['2A', '2B']],
];

export const MAPS = {
  Europe: {
    // San Marino, a pixel at the map's scale, is marked in its hot-spot to be
    // seen and clicked.
    sizeReasons: { 39: 'a pixel at the map\'s scale, marked in its hot-spot to be seen and clicked' },
    // Russia runs on beyond the map, and so do Norway's, Sweden's and Finland's far
    // north: the capitals' bullets set a scale at which the North Cape lies
    // well past the top edge, and pulling it in crushed Lapland into a strip.
    runsOn: [34, 35, 36, 37],
    // The small countries of the west keep their own shapes; the warp had
    // squeezed the Netherlands into a sliver and Portugal into a strip.
    // North Macedonia and Greece keep theirs too: pulled under its label, the
    // warp had drawn North Macedonia 1.4 times its size against Serbia, Greece
    // and Bulgaria.
    trueShape: [3, 4, 8, 9, 23, 24],
    // The design sets these bullets 5-38 px from a true projection of their
    // cities (Lisbon in the sea; Helsinki, Moscow, Stockholm 24-38 px off):
    // reaching them all the way bent Scandinavia and the Low Countries.
    capitalLeeway: { 1: 5, 3: 5, 4: 6, 7: 6, 8: 10, 9: 6, 11: 5, 14: 6, 24: 6, 25: 10, 26: 10, 27: 8, 31: 8, 32: 10, 33: 8, 34: 12, 35: 9, 36: 13, 37: 12 },
    bbox: [-32, 26, 66, 73],
    scale: 14, // rough pixels per degree of latitude, for simplification and lake size
    lakeMinKm2: 150,
    families: ['conicConformal', 'equirectangular', 'azimuthalEqualArea'],
    init: { lon0: 12, lat0: 52, lat1: 40, lat2: 62 },
    // Iceland sits a little nearer the continent than it really is, as on
    // most wall maps of Europe.
    insets: [{ places: [0], bbox: [-25, 63, -13, 67], sameScale: true, box: [40, 25, 160, 95] }],
    places: [
      a0('Iceland'), a0('Ireland'), a0('United Kingdom', 'Isle of Man', 'Jersey', 'Guernsey'), a0('Netherlands@0,50,10,56'),
      a0('Belgium'), a0('Luxembourg'), a0('France@-6,41,10,52'), a0('Spain@-10,35,5,44.5'), a0('Portugal'),
      a0('Denmark', 'Faeroe Is.'), a0('Germany'), a0('Switzerland'), a0('Italy'), a0('Austria'), a0('Czechia'),
      a0('Poland'), a0('Slovakia'), a0('Hungary'), a0('Slovenia'), a0('Croatia'), a0('Bosnia and Herz.'),
      a0('Serbia', 'Kosovo'), a0('Albania'), a0('Macedonia'), a0('Greece'), a0('Turkey'), a0('Bulgaria'),
      a0('Romania'), a0('Moldova'), ['A0:Ukraine', 'A0:Russia@' + CRIMEA], a0('Belarus'), a0('Lithuania'),
      a0('Latvia'), a0('Estonia'), ['A0:Russia!' + CRIMEA], a0('Finland', 'Åland'), a0('Sweden'),
      a0('Norway@-10,55,35,72'), a0('Malta'), a0('San Marino'), a0('Monaco'), a0('Andorra'), a0('Liechtenstein'),
      a0('Vatican'), a0('Montenegro'),
    ],
  },

  Africa: {
    // Sierra Leone, Benin, Niger and Equatorial Guinea keep their true shapes
    // and sizes, their outlines moving with their capitals: pulled under their
    // labels, the warp had drawn Guinea, Sierra Leone, Benin and Equatorial
    // Guinea 1.2-1.3 times their sizes against Liberia, Burkina Faso and
    // Cameroon. Their labels still stand on them.
    trueShape: [7, 12, 18, 31],
    frameReach: 60, // South Africa's southern coast runs well past the bottom edge
    bbox: [-30, -40, 66, 40],
    scale: 7,
    lakeMinKm2: 400,
    families: ['azimuthalEqualArea', 'equirectangular', 'mercator'],
    init: { lon0: 17, lat0: 2, lat1: 0 },
    places: [
      ['A0:Morocco|lat>' + SAHARA_LINE], ['A0:W. Sahara', 'A0:Morocco|lat<' + SAHARA_LINE], a0('Mauritania'),
      a0('Senegal'), a0('Gambia'), a0('Guinea-Bissau'), a0('Guinea'), a0('Sierra Leone'), a0('Liberia'),
      a0('Côte d\'Ivoire'), a0('Ghana'), a0('Togo'), a0('Benin'), a0('Burkina Faso'), a0('Mali'), a0('Algeria'),
      a0('Tunisia'), a0('Libya'), a0('Niger'), a0('Nigeria'), a0('Cameroon'), a0('Chad'), a0('Egypt'),
      a0('Sudan', 'S. Sudan'), a0('Eritrea'), a0('Djibouti'), a0('Ethiopia'), a0('Somalia', 'Somaliland'),
      a0('Kenya'), a0('Dem. Rep. Congo'), a0('Congo'), a0('Eq. Guinea'), a0('Gabon'), a0('Angola'), a0('Namibia'),
      a0('Zambia'), a0('Botswana'), a0('South Africa'), a0('Lesotho'), a0('Zimbabwe'), a0('Mozambique'),
      a0('Madagascar'), a0('Malawi'), a0('Tanzania'), a0('Burundi'), a0('Rwanda'), a0('Uganda'), a0('eSwatini'),
      a0('Central African Rep.'), a0('Comoros'), a0('Seychelles@55,-5.5,56.5,-3.5'), a0('France@55,-21.5,56,-20.7'),
      a0('Mauritius@57,-20.7,58,-19.8'), a0('Spain@-19,27,-13,30'), a0('Cabo Verde'),
    ],
    // Island groups far from the mainland stand on their click areas.
    toHotspot: [49, 50, 51, 52, 53, 54],
    maxWarp: 70, // West Africa's labels need a little more bend than other maps
    // The projection leaves Rabat, Dakar and Banjul 20-40 px from their
    // bullets, on the far side of their probes: their land travels with them.
    probesWithCapital: [0, 3, 4],
    // Gambia's probe stands 16 px west of Banjul's bullet, yet Banjul lies
    // on Gambia's coast; Dakar's bullet stands as far east of Cap-Vert.
    // Both stop 12 px short (within 15), or Senegal's coast would buckle.
    capitalLeeway: { 3: 12, 4: 12 },
    // The rest of the warp as stiff as before those three moved freely, so
    // Benin, Uganda and Guinea-Bissau keep their size.
    warpStiffness: 16,
    rigid: [41], // Madagascar
    awayFromTruePlace: { 41: 'moved whole onto its capital, 1.45 wide and 1.1 tall, to reach its label, bullet and probe' },
    // Gambia, 74 px at its true size and 2-4 px across, is drawn wider to be
    // seen and clicked round its probe; Eswatini, 124 px, likewise. The design
    // sets Ouagadougou's bullet 24 px east of the city, 15 px from Niamey's,
    // and Bamako's 26 px east of its own: Burkina Faso's land east of its
    // capital, some 33 px wide, has 15 px, and Mali reaches into its west.
    sizeReasons: {
      4: 'some 74 px and 2-4 px across at its true size, drawn wider to be seen and clicked round its probe',
      13: 'the design sets Ouagadougou\'s bullet 24 px east of the city, 15 px from Niamey\'s, and Bamako\'s 26 px east of its own: its land east of the capital, 33 px wide, has 15',
      41: 'stretched 1.45 wide and 1.1 tall to reach its label, bullet and probe',
      47: 'some 124 px at its true size, drawn a little larger to be seen and clicked',
    },
    // Its label stands over the north, its probe well east of the capital.
    rigidShape: { 41: { scale: [1.45, 1.1], shift: [9, 2] } },
  },

  Mideast: {
    labelsFirst: true, // Central Asia's labels stand far from its capitals: the labels win
    // Jordan's, Turkmenistan's and Tajikistan's labels stand across the border
    // a few kilometres from Amman, Ashgabat and Dushanbe, and Uzbekistan's on
    // its Turkmen border: those borders are pushed out under the text.
    labelBorders: [9, 18, 19, 22],
    runsOn: [0, 20], // Russia and Kazakhstan run on beyond the map
    bbox: [20, 5, 90, 62],
    scale: 9,
    lakeMinKm2: 300,
    families: ['conicConformal', 'azimuthalEqualArea', 'equirectangular'],
    init: { lon0: 50, lat0: 35, lat1: 25, lat2: 45 },
    places: [
      ['A0:Russia!' + CRIMEA], a0('Georgia'), a0('Armenia'), a0('Azerbaijan'), a0('Turkey'),
      a0('Cyprus', 'N. Cyprus', 'Cyprus U.N. Buffer Zone', 'Akrotiri', 'Dhekelia'), a0('Syria'), a0('Lebanon'),
      a0('Israel', 'Palestine'), a0('Jordan'), a0('Iraq'), a0('Kuwait'), a0('Saudi Arabia'), a0('Qatar'),
      a0('United Arab Emirates'), a0('Oman'), a0('Yemen'), a0('Iran'), a0('Turkmenistan'), a0('Uzbekistan'),
      a0('Kazakhstan', 'Baikonur'), a0('Kyrgyzstan'), a0('Tajikistan'), a0('Afghanistan'), a0('Pakistan'),
      a0('Bahrain'),
    ],
    islands: [5, 25],
    // Georgia, Armenia and Azerbaijan keep their true shapes and sizes, their
    // outlines moving with their capitals: the warp had drawn Georgia out west
    // along Russia's Black Sea coast under its label, to 36 degrees east and
    // 2.3 times its size, Azerbaijan 1.6 times towards its own, and squeezed
    // Armenia between them to 0.12 of Georgia's area (true 0.34). Tbilisi and
    // Yerevan stand within 4 px of their bullets as the projection draws them
    // and stay there; Baku, whose bullet the design sets 11 px south-east of
    // the city, stops 8 px short. The labels of Georgia and Azerbaijan stand
    // over Georgia's north-west and the sea west of it, and over Georgia's east
    // and Dagestan, as an atlas sets a name beside its place: neither country
    // reaches under its text at its true size.
    // Lebanon, Israel, Qatar and the Emirates keep theirs too: the warp had
    // drawn Lebanon 1.6 times its size, Qatar and the Emirates three quarters
    // of theirs. Beirut and Jerusalem, whose bullets the design sets 10-12 px
    // west of the cities, stop 5 px short.
    trueShape: [1, 2, 3, 7, 8, 13, 14],
    beside: [1, 3],
    capitalLeeway: { 1: 4, 2: 4, 3: 8, 7: 5, 8: 5 },
    // Cyprus moves whole, at its own size, towards Nicosia's bullet, which the
    // design sets 14 px north-west of the city: squeezed by the warp it had
    // 0.42 of Lebanon's area (true 0.98). It stops 8 px short, where its probe
    // stands well inside it.
    rigid: [5],
    rigidShape: { 5: { shift: [8, 1] } },
    awayFromTruePlace: { 5: 'moved whole at its own size 8 px towards Nicosia\'s bullet, set 14 px north-west of the city, where its probe stands well inside it' },
    // The design sets the labels of Turkmenistan, Uzbekistan and Tajikistan
    // across their borders (see labelBorders): pushed out under the texts,
    // Tajikistan is drawn 1.8 times its size, and Turkmenistan, pushed into
    // Iran but losing its north to Uzbekistan, 0.8 times.
    sizeReasons: {
      18: 'its border is pushed out under its label, set over Iran, and Uzbekistan\'s under its own, set over its north',
      22: 'its border is pushed out under its label, which the design sets across it from Dushanbe',
    },
  },

  Asia: {
    // North Korea and Burma keep their true shapes and sizes, their outlines
    // moving with their capitals: pulled under their labels, the warp had drawn
    // North Korea 1.4 times its size against both Koreas' neighbours, Burma 1.3
    // times, squeezing Laos to 0.75 and swelling Bangladesh and Bhutan 1.4
    // times beside it. Their labels stand on them as drawn.
    trueShape: [3, 11],
    // "Japan" stands off the Pacific coast, north-east of Tokyo, beside the
    // islands: Honshu would come under it only with Japan turned 45 degrees and
    // drawn 1.3 times too large, which would teach a wrong Japan.
    beside: [5],
    runsOn: [0], // Russia runs on beyond the map
    bbox: [50, -5, 180, 82],
    scale: 6,
    lakeMinKm2: 500,
    // The layout follows an oblique view from over the Indian Ocean, with
    // India and Japan at the same scale.
    families: ['azimuthalEqualArea', 'conicConformal'],
    init: { lon0: 75, lat0: -12, lat1: 20, lat2: 50 },
    bounds: { lon0: 40, lat0: 40 },
    // Moscow's label stands at the left edge as a pointer towards the city.
    ignoreCapitals: [0],
    islands: [6, 16],
    rigid: [5, 6, 16], // Japan, Sri Lanka, Taiwan
    awayFromTruePlace: { 5: 'moved whole onto its capital\'s bullet', 6: 'moved whole onto its capital\'s bullet' },
    places: [
      ['A0:Russia!' + CRIMEA], a0('Mongolia'), a0('China', 'Hong Kong', 'Macao'), a0('North Korea'),
      a0('South Korea'), a0('Japan'), a0('Sri Lanka'), a0('Vietnam'), a0('Laos'), a0('Cambodia'), a0('Thailand'),
      a0('Myanmar'), a0('Bangladesh'), a0('Bhutan'), a0('Nepal'), a0('India'), a0('Taiwan'), a0('Maldives'),
    ],
    toHotspot: [17],
  },

  Oceania: {
    bbox: [90, -50, 235, 25],
    lonShift: true, // longitudes west of Greenwich are counted past 180
    scale: 6,
    lakeMinKm2: 1000,
    families: ['equirectangular', 'mercator', 'azimuthalEqualArea'],
    init: { lon0: 150, lat0: -10, lat1: 0 },
    places: [
      a0('Malaysia'), a0('Indonesia'), a0('Philippines'), a0('Papua New Guinea'), a0('Australia@110,-45,160,-9'),
      a0('New Zealand@165,-48,179.9,-33'), a0('Singapore'), a0('Brunei'), a0('Palau'), a0('Timor-Leste'),
      a0('Micronesia'), a0('Solomon Is.'), a0('Marshall Is.'), a0('Tuvalu'), a0('Samoa'), a0('Tonga'), a0('Fiji'),
      a0('Vanuatu'), a0('New Caledonia'), a0('N. Mariana Is.'), a0('Guam'), a0('Nauru'), a0('Kiribati'),
      a0('Fr. Polynesia'),
    ],
    toHotspot: [8, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23],
    // Singapore, a few pixels at the map's scale, is marked in its hot-spot to be
    // seen and clicked; the far island groups stand in the middles of theirs,
    // at most 0.8 of their sizes, every island a few pixels across.
    sizeReasons: {
      6: 'a few pixels at the map\'s scale, marked in its hot-spot to be seen and clicked',
      15: 'moved into the middle of its hot-spot, every island a few pixels across to be seen and clicked',
      16: 'moved into the middle of its hot-spot, at most 0.8 of its size',
      18: 'moved into the middle of its hot-spot, at most 0.8 of its size',
    },
    withinHotspot: [11], // the Solomon Islands, clicked through their hot-spot alone
    rigid: [2, 4, 5], // the Philippines, Australia, New Zealand
    awayFromTruePlace: {
      2: 'moved whole onto its capital\'s bullet', 4: 'moved whole onto its capital\'s bullet',
      11: 'moved into its hot-spot, the Santa Cruz Islands left out',
    },
    // The design sets Kuala Lumpur's, Jakarta's, Dili's and Port Moresby's
    // bullets 11-13 px from their cities: reaching them all the way bent
    // Sumatra, Java and Timor.
    capitalLeeway: { 0: 10, 1: 10, 3: 8, 9: 10 },
    // Malaysia and Papua New Guinea keep their shapes: pulling the peninsula
    // under "Malaysia" swelled it, and pulling Papua New Guinea under its long
    // name slanted its border on New Guinea.
    trueShape: [0, 3],
    // Every control held firmer, so Sumatra's tip comes off the left edge with
    // the few pixels of bend the map needs.
    warpStiffness: 0.2,
  },

  Northamerica: {
    // Canada's Arctic and Alaska west of its panhandle run on beyond the map.
    runsOn: [0, 1],
    // Alaska whole in the Pacific corner, in its own projection, in the
    // United States' colour, so a click on it counts for them.
    partInsets: [
      { place: 0, polygons: [-180, 50, -129, 72], projection: { family: 'conicEqualArea', lon0: -152, lat1: 55, lat2: 65 },
        frame: [4, 452, 196, 572] },
    ],
    // Greenland drawn whole and in its own shape: the map's equirectangular
    // projection drew it three times too wide, its east coast far past the
    // right edge. It has a projection of its own, at the map's north-south
    // scale, and moves whole onto Nuuk's bullet.
    rigid: [2],
    awayFromTruePlace: { 2: 'in a projection of its own at 0.8 of the map\'s scale, moved whole onto its capital\'s bullet' },
    sizeReasons: { 2: 'in a projection of its own, which does not draw it three times too wide as the map\'s does' },
    rigidShape: { 2: { projection: { family: 'azimuthalEqualArea', lon0: -42, lat0: 72 }, scale: [0.8, 0.8] } },
    bbox: [-180, 12, -8, 84],
    scale: 4,
    lakeMinKm2: 800,
    families: ['azimuthalEqualArea', 'conicConformal', 'conicEqualArea'],
    init: { lon0: -95, lat0: 50, lat1: 35, lat2: 65 },
    places: [a0('United States of America!-179,15,-150,25'), a0('Canada'), a0('Greenland'), a0('Bermuda')],
    toHotspot: [3],
  },

  Centralamerica: {
    labelsFirst: true, // Honduras' label stands on its north coast
    maxWarp: 70, // the isthmus bends further to bring Honduras' coast under its label
    bbox: [-120, 5, -58, 34],
    scale: 14,
    lakeMinKm2: 150,
    families: ['equirectangular', 'mercator', 'conicConformal'],
    init: { lon0: -88, lat0: 17, lat1: 17, lat2: 25 },
    places: [
      a0('Mexico'), a0('Guatemala'), a0('Belize'), a0('El Salvador'), a0('Honduras'), a0('Nicaragua'),
      a0('Costa Rica'), a0('Panama'), a0('Cuba', 'USNB Guantanamo Bay'), a0('Jamaica'), a0('Haiti'),
      a0('Dominican Rep.'), a0('Bahamas'), a0('Cayman Is.'),
    ],
    // The Greater Antilles move whole, so the warp cannot bend them under
    // their labels. Cuba turns 2 degrees anticlockwise about Havana to reach
    // its label; Hispaniola 10 degrees clockwise about Port-au-Prince, the
    // design setting Santo Domingo's bullet lower than the real city, both
    // capitals a few pixels off.
    // The Bahamas too, with Nassau onto its bullet, as the projection draws
    // them: their islands reach beyond the design's hot-spot and are clicked
    // by their key colour. The sea round them moves with them, and their
    // probe, set on Andros as drawn, takes no part in the fit.
    rigid: [8, 9, 10, 11, 12],
    rigidShape: { 8: { rotate: -2 }, 10: { rotate: 10, shift: [4, 6] }, 11: { with: 10 } },
    warpFollows: [12],
    probesNotFitted: [12],
    // Belize and Costa Rica are too small for their labels, which stand
    // beside them by design (over Yucatán and the sea, over the Nicaraguan
    // border): the warp does not swell them to fill the labels.
    // Guatemala, El Salvador and Nicaragua keep their true shapes and sizes
    // too, their outlines moving with their capitals: pulled under their
    // labels, the warp had drawn Guatemala 1.9 times its size, out west over
    // Mexico's Pacific coast, Nicaragua 1.4 times, and El Salvador and Belize
    // 1.2-1.3 times beside them. The names of Guatemala and Nicaragua stand
    // beside them where the design sets them, over Chiapas and the Pacific,
    // over Nicaragua's north and Honduras.
    trueShape: [1, 2, 3, 5, 6],
    beside: [1, 5],
    // The Cayman Islands are clicked through their hot-spot alone: every
    // island stands inside it.
    withinHotspot: [13],
  },

  Caribbean: {
    // No colour keys here: every place is clicked through its hot-spot, and
    // its islands stand inside it.
    withinHotspot: true,
    awayFromTruePlace: {
      0: 'moved west into its hot-spot, which the design sets west of the island',
      11: 'moved west into its hot-spot',
      13: 'Aruba, Curaçao and Bonaire drawn at 0.73 of their size inside their hot-spot, Aruba, which lies past the left edge, 28 px east, Bonaire 9 px',
    },
    bbox: [-70.5, 9.5, -58.5, 19.5],
    scale: 45,
    lakeMinKm2: 50,
    families: ['equirectangular', 'mercator'],
    init: { lon0: -63, lat0: 15, lat1: 15 },
    places: [
      a0('Puerto Rico'), a0('British Virgin Is.'), a0('St. Kitts and Nevis'), a0('Anguilla'), a0('Antigua and Barb.'),
      a0('France@-62,15.8,-60.9,16.6'), a0('Dominica'), a0('France@-61.3,14.3,-60.7,15'), a0('Saint Lucia'),
      a0('St. Vin. and Gren.'), a0('Barbados'), a0('Grenada'), a0('Trinidad and Tobago'),
      // Aruba, Curaçao and Bonaire, where the place's hot-spot is, and the
      // Windward Islands (Sint Maarten, Saba, Sint Eustatius) far off it.
      a0('Curaçao', 'Aruba', 'Netherlands@-69,11.5,-67.5,13', 'Sint Maarten', 'Netherlands@-63.4,17.3,-62.8,17.8'),
    ],
    // The Netherlands Antilles' Windward Islands stay where they lie, between
    // Anguilla and St. Kitts, under a hot-spot of their own.
    partsInPlace: { 13: [-63.4, 17.3, -62.8, 18.1] },
    keepTiny: true,
  },

  SouthAmerica: {
    labelsFirst: true, // the Guianas' labels stand off their coast; held firmly they keep French Guiana clickable
    // Uruguay, Guyana and Suriname keep their own shapes: the warp had
    // swollen Uruguay and squeezed the Guianas under labels set off their coast.
    trueShape: [3, 9, 10],
    // "Chile" stands over the Pacific beside a country some 15 px wide; pulling
    // the coast under it made Chile three times as wide in the middle.
    beside: [5],
    // The design sets Santiago's bullet 41 px south of the city and Lima's,
    // La Paz's and Brasilia's 16-22 px off: reaching them all the way bent
    // Chile and Argentina.
    capitalLeeway: { 0: 8, 1: 8, 5: 12, 9: 5, 10: 5, 11: 5, 12: 10 },
    bbox: [-95, -60, -30, 15],
    scale: 8,
    lakeMinKm2: 300,
    families: ['azimuthalEqualArea', 'equirectangular', 'mercator'],
    init: { lon0: -60, lat0: -20, lat1: 0 },
    places: [
      a0('Brazil'), a0('Bolivia'), a0('Paraguay'), a0('Uruguay'), a0('Argentina'), a0('Chile'), a0('Ecuador'),
      a0('Colombia'), a0('Venezuela'), a0('Guyana'), a0('Suriname'), a0('France@-55,1.5,-51,6.5'), a0('Peru'),
      a0('Falkland Is.'),
    ],
  },

  Canada: {
    keepShapes: { rigidity: 1, bend: 4 }, // the provinces turn and scale a little rather than shear
    bbox: [-145, 40, -48, 84],
    scale: 6,
    lakeMinKm2: 300,
    families: ['conicConformal', 'azimuthalEqualArea', 'conicEqualArea'],
    init: { lon0: -95, lat0: 60, lat1: 49, lat2: 77 },
    places: [
      a1('CAN', 'Yukon'), a1('CAN', 'Northwest Territories'), a1('CAN', 'Nunavut'), a1('CAN', 'British Columbia'),
      a1('CAN', 'Alberta'), a1('CAN', 'Saskatchewan'), a1('CAN', 'Manitoba'), a1('CAN', 'Ontario'),
      a1('CAN', 'Québec'), a1('CAN', 'Newfoundland and Labrador'), a1('CAN', 'New Brunswick'),
      a1('CAN', 'Nova Scotia'), a1('CAN', 'Prince Edward Island'),
    ],
  },

  USA: {
    keepShapes: { rigidity: 1, bend: 8 }, // the states turn and scale a little rather than shear
    // Vermont and Nebraska keep their true shapes and sizes, their outlines
    // moving with Montpelier and Lincoln: pulled under their labels, the warp
    // had squeezed Vermont to 0.8 of its size against New Hampshire and
    // Massachusetts, and Nebraska to 0.88 against Missouri. Vermont's name
    // stands beside it where the design sets it, over its north, New York and
    // Quebec.
    trueShape: [13, 43],
    beside: [43],
    // Delaware, some 216 px at its true size and 3-10 px across, is drawn a
    // little wider to be seen and clicked round its probe.
    sizeReasons: { 37: 'some 216 px and 3-10 px across at its true size, drawn a little wider to be seen and clicked round its probe' },
    bbox: [-126, 23, -65, 50],
    scale: 18,
    lakeMinKm2: 150,
    families: ['conicEqualArea', 'conicConformal'],
    init: { lon0: -96, lat0: 38, lat1: 29.5, lat2: 45.5 },
    places: [
      'Washington', 'Oregon', 'California', 'Nevada', 'Idaho', 'Utah', 'Arizona', 'New Mexico', 'Colorado',
      'Wyoming', 'Montana', 'North Dakota', 'South Dakota', 'Nebraska', 'Kansas', 'Oklahoma', 'Minnesota', 'Iowa',
      'Missouri', 'Arkansas', 'Louisiana', 'Mississippi', 'Tennessee', 'Illinois', 'Wisconsin', 'Michigan',
      'Indiana', 'Kentucky', 'Alabama', 'Florida', 'Georgia', 'Ohio', 'West Virginia', 'Virginia', 'North Carolina',
      'South Carolina', ['Maryland', 'District of Columbia'], 'Delaware', 'New Jersey', 'Pennsylvania', 'New York',
      'Connecticut', 'Massachusetts', 'Vermont', 'New Hampshire', 'Maine', 'Alaska', 'Hawaii', 'Texas',
      'Rhode Island',
    ].map((n) => (Array.isArray(n) ? n : [n]).map((s) => 'US:' + s)),
    // Alaska and Hawaii as insets in the lower left corner.
    insets: [
      { places: [46], bbox: [-180, 51, -129, 72], projection: { family: 'conicEqualArea', lon0: -152, lat1: 55, lat2: 65 },
        scale: 0.36, offset: [0, -7], frame: [138, 512, 334, 687] },
      { places: [47], bbox: [-161, 18.5, -154.5, 22.5], projection: { family: 'conicEqualArea', lon0: -157, lat1: 8, lat2: 18 },
        scale: 0.85, frame: [0, 508, 135, 597] },
    ],
  },

  France: {
    keepShapes: { rigidity: 1, bend: 4 }, // the regions turn and scale a little rather than shear
    // Alsace keeps its true shape and size, its outline moving with
    // Strasbourg: pulled under its label, which the design sets across it and
    // over the Rhine, the warp had squeezed it to 0.8 of its size against
    // Franche-Comté. Its name stands where the design sets it, over its land
    // and the Rhine, beside it.
    trueShape: [8],
    beside: [8],
    bbox: [-5.5, 41.2, 10, 51.3],
    scale: 60,
    lakeMinKm2: 20,
    families: ['conicConformal'],
    init: { lon0: 3, lat0: 46.5, lat1: 44, lat2: 49 },
    places: FRANCE_REGIONS.map(([, deps]) => deps.map((d) => `A1:FRA:#FR-${d}`)),
    insets: [
      { places: [21], bbox: [8.4, 41.3, 9.7, 43.1], sameScale: true, box: [630, 520, 722, 648], shrink: 0.85 },
    ],
  },

  Germany: {
    keepShapes: { rigidity: 1, bend: 4 }, // the states turn and scale a little rather than shear
    bbox: [4.5, 46.8, 16, 55.2],
    scale: 70,
    lakeMinKm2: 10,
    families: ['conicConformal', 'transverseMercator'],
    init: { lon0: 10.5, lat0: 51, lat1: 48, lat2: 53 },
    places: a1('DEU', 'Schleswig-Holstein', 'Mecklenburg-Vorpommern', 'Niedersachsen', 'Brandenburg', 'Sachsen-Anhalt',
      'Nordrhein-Westfalen', 'Hessen', 'Thüringen', 'Sachsen', 'Rheinland-Pfalz', 'Saarland', 'Baden-Württemberg',
      'Bayern', 'Hamburg', 'Bremen', 'Berlin').map((u) => [u]),
  },

  Italy: {
    // The design sets Naples' bullet well inland of the city on its coast:
    // pulled all the way, Campania became a thin band. The mesh keeps the
    // regions' shapes, and Naples, Cagliari and Turin stop a few pixels short.
    keepShapes: { rigidity: 1, bend: 4 },
    capitalLeeway: { 1: 5, 14: 12, 19: 8 },
    // Aosta Valley's label stands north of the valley, over France, as an
    // atlas sets a name beside its place: the valley keeps its true shape
    // (some 40 by 30 px, ample to see and click) and the warp does not pull it.
    // Liguria and Emilia-Romagna keep their true shapes and sizes, their
    // outlines moving with Genoa and Bologna: pulled under their labels, the
    // warp had drawn them 1.2 times their sizes against Piedmont and Veneto.
    // Liguria's name stands beside it where the design sets it, over its coast
    // and the sea.
    trueShape: [2, 7],
    beside: [0, 2],
    bbox: [5.5, 35.5, 19.5, 47.3],
    scale: 55,
    lakeMinKm2: 15,
    families: ['conicConformal', 'transverseMercator'],
    init: { lon0: 12.5, lat0: 42, lat1: 38, lat2: 46 },
    places: ['Valle d\'Aosta', 'Piemonte', 'Liguria', 'Lombardia', 'Trentino-Alto Adige', 'Friuli-Venezia Giulia',
      'Veneto', 'Emilia-Romagna', 'Toscana', 'Marche', 'Umbria', 'Lazio', 'Abruzzo', 'Molise', 'Campania', 'Apulia',
      'Basilicata', 'Calabria', 'Sicily', 'Sardegna'].map((r) => ['A1:ITA:region=' + r]),
  },

  Australia: {
    bbox: [110, -45, 157, -9],
    scale: 16,
    lakeMinKm2: 400,
    families: ['conicConformal', 'conicEqualArea', 'azimuthalEqualArea'],
    init: { lon0: 134, lat0: -27, lat1: -18, lat2: -36 },
    places: [
      a1('AUS', 'Western Australia'), a1('AUS', 'South Australia'), a1('AUS', 'Northern Territory'),
      a1('AUS', 'Queensland'), a1('AUS', 'New South Wales@140,-38,154,-28'), a1('AUS', 'Victoria'),
      a1('AUS', 'Tasmania'), a1('AUS', 'Australian Capital Territory', 'Jervis Bay Territory'),
    ],
  },

  Spain: {
    frameReach: 60, // Menorca runs far past the right edge
    // The design sets Toledo's bullet east of Madrid's (the city lies south-
    // west of it) and Murcia's well inland: pulled all the way by a
    // thin-plate spline, Madrid and Extremadura were squeezed and bulged.
    // The mesh keeps the regions' shapes, these capitals stop a few pixels
    // short, and La Rioja's label (north of Logroño, which stands on the
    // region's northern edge) holds as firmly as the capitals.
    keepShapes: { rigidity: 0.3, bend: 4 },
    labelsFirst: true,
    capitalLeeway: { 11: 6, 13: 12, 14: 6 },
    // Asturias, Cantabria, Navarre and La Rioja keep their true shapes and
    // sizes, their outlines moving with their capitals: pulled under their
    // labels, the warp had drawn the Basque Country and Navarre 1.25-1.3 times
    // their sizes and squeezed Cantabria and La Rioja between them to 0.6,
    // La Rioja into a thin strip. The names of the Basque Country, set across
    // it and over Navarre some 111 px wide, twice the country's width, and of
    // La Rioja stand beside them where the design sets them. La Rioja's probe,
    // which the design sets 22 px north of Logroño's bullet and 24 px south of
    // Vitoria's, beyond the region's land, is reached by a narrow arm of it.
    trueShape: [1, 3, 5, 6],
    beside: [4, 6],
    bbox: [-10, 35.5, 4.6, 44],
    scale: 62,
    lakeMinKm2: 30,
    families: ['conicConformal', 'transverseMercator'],
    init: { lon0: -3.5, lat0: 40, lat1: 37, lat2: 43 },
    places: ['Galicia', 'Asturias', 'Castilla y León', 'Cantabria', 'País Vasco', 'Foral de Navarra', 'La Rioja',
      'Aragón', 'Cataluña', 'Islas Baleares', 'Valenciana', 'Murcia', 'Andalucía', 'Castilla-La Mancha', 'Madrid',
      'Extremadura'].map((r) => ['A1:ESP:region=' + r]),
  },

  China: {
    keepShapes: { rigidity: 1, bend: 4 }, // the provinces turn and scale a little rather than shear
    // Ningxia and Shandong keep their true shapes and sizes, their outlines
    // moving with Yinchuan and Jinan: pulled under their labels, the warp had
    // drawn Ningxia 1.3 times its size against Inner Mongolia and Shandong 1.15
    // times, squeezing Henan to 0.85 beside it. Their labels still stand on
    // them.
    trueShape: [10, 24],
    bbox: [72, 17, 136, 54.5],
    scale: 13,
    lakeMinKm2: 300,
    families: ['conicConformal', 'conicEqualArea', 'azimuthalEqualArea'],
    init: { lon0: 105, lat0: 36, lat1: 25, lat2: 47 },
    places: [
      a1('CHN', 'Xinjiang'), a1('CHN', 'Xizang'), a1('CHN', 'Qinghai'), a1('CHN', 'Gansu'), a1('CHN', 'Sichuan'),
      a1('CHN', 'Yunnan'), a1('CHN', 'Guangxi'), a1('CHN', 'Guizhou'), a1('CHN', 'Chongqing'), a1('CHN', 'Shaanxi'),
      a1('CHN', 'Ningxia'), a1('CHN', 'Inner Mongol'), a1('CHN', 'Shanxi'), a1('CHN', 'Henan'), a1('CHN', 'Hubei'),
      a1('CHN', 'Fujian'), a1('CHN', 'Guangdong'), a1('CHN', 'Hunan'), ['A0:Taiwan'], a1('CHN', 'Zhejiang'),
      a1('CHN', 'Jiangxi'), a1('CHN', 'Anhui'), a1('CHN', 'Jiangsu'), a1('CHN', 'Shanghai'), a1('CHN', 'Shandong'),
      a1('CHN', 'Hebei'), a1('CHN', 'Beijing'), a1('CHN', 'Tianjin'), a1('CHN', 'Liaoning'), a1('CHN', 'Jilin'),
      a1('CHN', 'Heilongjiang'), a1('CHN', 'Hainan', 'Paracel Islands'), ['A0:Hong Kong'], ['A0:Macao'],
    ],
    withinHotspot: [32, 33], // Hong Kong and Macau, clicked through their hot-spots alone
  },

  Norway: {
    // The projection alone puts every capital within a few pixels of its
    // bullet but Vadsø's 16: pulled all the way, the warp bent the whole
    // coast by 53 px. Each capital stops 5 px short instead.
    capitalLeeway: Object.fromEntries(Array.from({ length: 18 }, (_, i) => [i, 5])),
    // "Svalbard" is the inset's caption in its top-left corner, partly outside
    // the picture: it names the inset, it is no label on the island.
    captions: [18],
    // Nord-Trøndelag's and Østfold's labels stand east of the counties, over
    // Sweden, as an atlas sets a name beside its place: the border stays where
    // it is and the warp does not pull the counties towards their labels.
    beside: [3, 7],
    // Vestfold, Buskerud, Vest-Agder and Nordland keep their true shapes and
    // sizes, their outlines moving with their capitals: pulled under their
    // labels, the warp had drawn Vestfold 1.4 times its size against Østfold,
    // Buskerud and Telemark, and Vest-Agder 1.2 times against Rogaland; held
    // alone, Nordland had been squeezed to 0.72 of its size. Their labels
    // still stand on them.
    trueShape: [2, 8, 13, 16],
    bbox: [3, 57.7, 32, 71.5],
    scale: 48,
    lakeMinKm2: 40,
    families: ['transverseMercator', 'conicConformal'],
    init: { lon0: 15, lat0: 64, lat1: 60, lat2: 68 },
    places: [
      a1('NOR', 'Finnmark'), a1('NOR', 'Troms'), a1('NOR', 'Nordland'), a1('NOR', 'Nord-Trøndelag'),
      a1('NOR', 'Sør-Trøndelag'), a1('NOR', 'Hedmark'), a1('NOR', 'Oslo', 'Akershus'), a1('NOR', 'Østfold'),
      a1('NOR', 'Vestfold'), a1('NOR', 'Oppland'), a1('NOR', 'Møre og Romsdal'), a1('NOR', 'Sogn og Fjordane'),
      a1('NOR', 'Hordaland'), a1('NOR', 'Buskerud'), a1('NOR', 'Telemark'), a1('NOR', 'Rogaland'),
      a1('NOR', 'Vest-Agder'), a1('NOR', 'Aust-Agder'), a1('NOR', 'Svalbard'),
    ],
    insets: [
      { places: [18], bbox: [10, 76.3, 34, 80.9], projection: { family: 'transverseMercator', lon0: 20, lat0: 78 },
        scale: 0.55, frame: [0, 0, 163, 137] },
    ],
  },

  Switzerland: {
    keepShapes: { rigidity: 1, bend: 8 }, // the cantons turn and scale a little rather than shear
    // Basle-City's label stands north of the city, over Germany, as an atlas
    // sets a name beside its place: the canton keeps its true shape (some 30 by
    // 15 px, ample to see and click) and the warp does not pull it.
    // The two Appenzells keep their true shapes and sizes too, their outlines
    // moving with Herisau and Appenzell: pulled under their labels, which the
    // design sets across them (Outer Rhodes' over its west and St. Gall,
    // Inner Rhodes' out east over the Rhine), the warp had drawn Outer Rhodes
    // 1.6 times its size, Inner Rhodes twice, and Schaffhausen with them 1.3.
    // Their names stand beside them where the design sets them, over St. Gall
    // and the Rhine; each canton is some 40 px across, ample to see and click.
    trueShape: [24, 25],
    beside: [7, 24, 25],
    bbox: [5.6, 45.65, 10.75, 48.0],
    scale: 290,
    lakeMinKm2: 1.5,
    families: ['transverseMercator', 'conicConformal'],
    init: { lon0: 8.2, lat0: 46.8, lat1: 46, lat2: 47.5 },
    places: a1('CHE', 'Genève', 'Vaud', 'Neuchâtel', 'Fribourg', 'Valais', 'Bern', 'Jura', 'Basel-Stadt',
      'Basel-Landschaft', 'Solothurn', 'Aargau', 'Lucerne', 'Obwalden', 'Nidwalden', 'Uri', 'Ticino', 'Graubünden',
      'Glarus', 'Schwyz', 'Zug', 'Zürich', 'Schaffhausen', 'Thurgau', 'Sankt Gallen', 'Appenzell Ausserrhoden',
      'Appenzell Innerrhoden').map((u) => [u]),
  },

  Japan: {
    keepShapes: { rigidity: 1, bend: 4 }, // the regions turn and scale a little rather than shear
    bbox: [122, 24, 149, 46],
    scale: 18,
    lakeMinKm2: 60,
    families: ['conicConformal', 'azimuthalEqualArea'],
    init: { lon0: 136, lat0: 36, lat1: 31, lat2: 41 },
    places: [
      ['A1:JPN:region=Hokkaido'], ['A1:JPN:region=Tohoku'], ['A1:JPN:region=Kanto'], ['A1:JPN:region=Chubu'],
      ['A1:JPN:region=Kinki'], ['A1:JPN:region=Chugoku'], ['A1:JPN:region=Shikoku'],
      ['A1:JPN:region=Kyushu', 'A1:JPN:Saga', 'A1:JPN:Nagasaki'], ['A1:JPN:region=Okinawa'],
    ],
    toHotspot: [8],
    frames: [[455, 491, 553, 587]], // Okinawa, drawn in its own box
  },

  Brazil: {
    keepShapes: { rigidity: 1, bend: 4 }, // the states turn and scale a little rather than shear
    // Sergipe keeps its true shape and size, its outline moving with Aracaju:
    // squeezed between Bahia and Alagoas as they were pulled under their
    // labels, the warp had drawn it at 0.67 of its size.
    trueShape: [18],
    bbox: [-75, -35, -28, 6],
    scale: 17,
    lakeMinKm2: 300,
    families: ['azimuthalEqualArea', 'conicConformal', 'equirectangular'],
    init: { lon0: -52, lat0: -14, lat1: -5, lat2: -25 },
    places: [
      a1('BRA', 'Roraima'), a1('BRA', 'Amazonas'), a1('BRA', 'Pará'), a1('BRA', 'Amapá'), a1('BRA', 'Acre'),
      a1('BRA', 'Rondônia'), a1('BRA', 'Mato Grosso'), a1('BRA', 'Mato Grosso do Sul'), a1('BRA', 'Rio Grande do Sul'),
      a1('BRA', 'Goiás', 'Distrito Federal'), a1('BRA', 'Tocantins'), a1('BRA', 'Maranhão'), a1('BRA', 'Piauí'),
      a1('BRA', 'Ceará'), a1('BRA', 'Rio Grande do Norte'), a1('BRA', 'Paraíba'), a1('BRA', 'Pernambuco'),
      a1('BRA', 'Alagoas'), a1('BRA', 'Sergipe'), a1('BRA', 'Bahia'), a1('BRA', 'Minas Gerais'),
      a1('BRA', 'Espírito Santo'), a1('BRA', 'Rio de Janeiro'), a1('BRA', 'São Paulo'), a1('BRA', 'Paraná'),
      a1('BRA', 'Santa Catarina'),
    ],
    dropFarIslands: [-33.5, -4.5], // Fernando de Noronha and the ocean rocks stay off the frame
  },

  World: {
    bbox: [-180, -90, 180, 90],
    scale: 2.8,
    lakeMinKm2: 8000,
    world: true,
  },
};
