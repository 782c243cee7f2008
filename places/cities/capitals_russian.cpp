// Capital names in Russian, table by table as the Russian filler writes them, from cell 0 up;
// the comment gives the English base's text of each cell.
#include "places/cities/capital_texts.h"

namespace TheCities::Data {
namespace {

constexpr std::u16string_view AsiaCities[] = {
    u"Москва",  // 0 Moscow
    u"Улан-Батор",  // 1 Ulaanbaatar
    u"Пекин",  // 2 Beijing
    u"Пхеньян",  // 3 Pyongyang
    u"Сеул",  // 4 Seoul
    u"Токио",  // 5 Tokyo
    u"Коломбо",  // 6 Colombo
    u"Ханой",  // 7 Hanoi
    u"Вьентьян",  // 8 Vientiane
    u"Пномпень",  // 9 Phnom Penh
    u"Бангкок",  // 10 Bangkok
    u"Рангун",  // 11 Rangoon
    u"Дакка",  // 12 Dhaka
    u"Тхимпху",  // 13 Thimphu
    u"Катманду",  // 14 Kathmandu
    u"Нью-Дели",  // 15 New Delhi
    u"Тайбэй",  // 16 Taipei
    u"Мале",  // 17 Male
};

constexpr std::u16string_view AfricaCities[] = {
    u"Рабат",  // 0 Rabat
    u"Западная Сахара",  // 1 Western Sahara
    u"Нуакшот",  // 2 Nouakchott
    u"Дакар",  // 3 Dakar
    u"Банжул",  // 4 Banjul
    u"Бисау",  // 5 Bissau
    u"Конакри",  // 6 Conakry
    u"Фритаун",  // 7 Freetown
    u"Монровия",  // 8 Monrovia
    u"Ямусукро",  // 9 Yamoussoukro
    u"Аккра",  // 10 Accra
    u"Ломе",  // 11 Lome
    u"Порто-Ново",  // 12 Porto-Novo
    u"Уагадугу",  // 13 Ouagadougou
    u"Бамако",  // 14 Bamako
    u"Алжир",  // 15 Algiers
    u"Тунис",  // 16 Tunis
    u"Триполи",  // 17 Tripoli
    u"Ниамей",  // 18 Niamey
    u"Абуджа",  // 19 Abuja
    u"Яунде",  // 20 Yaoundé
    u"Нджамена",  // 21 N'Djamena
    u"Каир",  // 22 Cairo
    u"Хартум",  // 23 Khartoum
    u"Асмэра",  // 24 Asmara
    u"Джибути",  // 25 Djibouti
    u"Аддис-Абеба",  // 26 Addis Ababa
    u"Могадишо",  // 27 Mogadishu
    u"Найроби",  // 28 Nairobi
    u"Киншаса",  // 29 Kinshasa
    u"Браззавиль",  // 30 Brazzaville
    u"Малабо",  // 31 Malabo
    u"Либревиль",  // 32 Libreville
    u"Луанда",  // 33 Luanda
    u"Виндхук",  // 34 Windhoek
    u"Лусака",  // 35 Lusaka
    u"Габороне",  // 36 Gaborone
    u"Претория",  // 37 Pretoria
    u"Масеру",  // 38 Maseru
    u"Хараре",  // 39 Harare
    u"Мапуту",  // 40 Maputo
    u"Антананариву",  // 41 Antananarivo
    u"Лилонгве",  // 42 Lilongwe
    u"Додома",  // 43 Dodoma
    u"Бужумбура",  // 44 Bujumbura
    u"Кигали",  // 45 Kigali
    u"Кампала",  // 46 Kampala
    u"Мбабане",  // 47 Mbabane
    u"Банги",  // 48 Bangui
    u"Морони",  // 49 Moroni
    u"Виктория",  // 50 Victoria
    u"Сен-Дени",  // 51 Saint Denis
    u"Порт-Луи",  // 52 Port Louis
    u"Лас-Пальмас",  // 53 Las Palmas
    u"Прая",  // 54 Praia
};

constexpr std::u16string_view AustraliaCities[] = {
    u"Перт",  // 0 Perth
    u"Аделаида",  // 1 Adelaide
    u"Дарвин",  // 2 Darwin
    u"Брисбен",  // 3 Brisbane
    u"Сидней",  // 4 Sydney
    u"Мельбурн",  // 5 Melbourne
    u"Хобарт",  // 6 Hobart
    u"Канберра",  // 7 Canberra
};

constexpr std::u16string_view CanadaCities[] = {
    u"Whitehorse",  // 0 Whitehorse
    u"Yellowknife",  // 1 Yellowknife
    u"Iqaluit",  // 2 Iqaluit
    u"Victoria",  // 3 Victoria
    u"Edmonton",  // 4 Edmonton
    u"Regina",  // 5 Regina
    u"Winnipeg",  // 6 Winnipeg
    u"Toronto",  // 7 Toronto
    u"Québec City",  // 8 Québec City
    u"St John's",  // 9 St John's
    u"Fredericton",  // 10 Fredericton
    u"Halifax",  // 11 Halifax
    u"Charlottetown",  // 12 Charlottetown
};

constexpr std::u16string_view CentralCities[] = {
    u"Мехико",  // 0 Mexico City
    u"Гватемала",  // 1 Guatemala
    u"Бельмопан",  // 2 Belmopan
    u"Сан-Сальвадор",  // 3 San Salvador
    u"Тегусигальпа",  // 4 Tegucigalpa
    u"Манагуа",  // 5 Managua
    u"Сан-Хосе",  // 6 San José
    u"Панама",  // 7 Panama City
    u"Гавана",  // 8 Havana
    u"Кингстон",  // 9 Kingston
    u"Порт-о-Пренс",  // 10 Port-au-Prince
    u"Санто-Доминго",  // 11 Santo Domingo
    u"Нассау",  // 12 Nassau
};

constexpr std::u16string_view EuropeCities[] = {
    u"Рейкьявик",  // 0 Reykjavik
    u"Дублин",  // 1 Dublin
    u"Лондон",  // 2 London
    u"Амстердам",  // 3 Amsterdam
    u"Брюссель",  // 4 Brussels
    u"Люксембург",  // 5 Luxembourg
    u"Париж",  // 6 Paris
    u"Мадрид",  // 7 Madrid
    u"Лиссабон",  // 8 Lisbon
    u"Копенгаген",  // 9 Copenhagen
    u"Берлин",  // 10 Berlin
    u"Берн",  // 11 Bern
    u"Рим",  // 12 Rome
    u"Вена",  // 13 Vienna
    u"Прага",  // 14 Prague
    u"Варшава",  // 15 Warsaw
    u"Братислава",  // 16 Bratislava
    u"Будапешт",  // 17 Budapest
    u"Любляна",  // 18 Ljubljana
    u"Загреб",  // 19 Zagreb
    u"Сараево",  // 20 Sarajevo
    u"Белград",  // 21 Belgrade
    u"Тирана",  // 22 Tirana
    u"Скопье",  // 23 Skopje
    u"Афины",  // 24 Athens
    u"Анкара",  // 25 Ankara
    u"София",  // 26 Sofia
    u"Бухарест",  // 27 Bucharest
    u"Кишинёв",  // 28 Chisinau
    u"Киев",  // 29 Kiev
    u"Минск",  // 30 Minsk
    u"Вильнюс",  // 31 Vilnius
    u"Рига",  // 32 Riga
    u"Таллин",  // 33 Tallinn
    u"Москва",  // 34 Moscow
    u"Хельсинки",  // 35 Helsinki
    u"Стокгольм",  // 36 Stockholm
    u"Осло",  // 37 Oslo
    u"Валлетта",  // 38 Valletta
    u"Сан-Марино",  // 39 San Marino
    u"Монако",  // 40 Monaco
    u"Андорра-ла-Велья",  // 41 Andorra la Vella
    u"Вадуц",  // 42 Vaduz
    u"Ватикан",  // 43 Vatican City
    u"Подгорица",  // 44 Podgorica
};

constexpr std::u16string_view FranceCities[] = {
    u"Rennes",  // 0 Rennes
    u"Caen",  // 1 Caen
    u"Rouen",  // 2 Rouen
    u"Lille",  // 3 Lille
    u"Amiens",  // 4 Amiens
    u"Paris",  // 5 Paris
    u"Châlons-en-Champagne",  // 6 Châlons-en-Champagne
    u"Metz",  // 7 Metz
    u"Strasbourg",  // 8 Strasbourg
    u"Besançon",  // 9 Besançon
    u"Dijon",  // 10 Dijon
    u"Orléans",  // 11 Orléans
    u"Nantes",  // 12 Nantes
    u"Poitiers",  // 13 Poitiers
    u"Limoges",  // 14 Limoges
    u"Clermont-Ferrand",  // 15 Clermont-Ferrand
    u"Lyon",  // 16 Lyon
    u"Marseille",  // 17 Marseille
    u"Montpellier",  // 18 Montpellier
    u"Toulouse",  // 19 Toulouse
    u"Bordeaux",  // 20 Bordeaux
    u"Ajaccio",  // 21 Ajaccio
};

constexpr std::u16string_view GermanyCities[] = {
    u"Киль",  // 0 Kiel
    u"Schwerin",  // 1 Schwerin
    u"Hannover",  // 2 Hannover
    u"Potsdam",  // 3 Potsdam
    u"Magdeburg",  // 4 Magdeburg
    u"Düsseldorf",  // 5 Düsseldorf
    u"Wiesbaden",  // 6 Wiesbaden
    u"Erfurt",  // 7 Erfurt
    u"Dresden",  // 8 Dresden
    u"Mainz",  // 9 Mainz
    u"Saarbrücken",  // 10 Saarbrücken
    u"Stuttgart",  // 11 Stuttgart
    u"Munich",  // 12 Munich
    u"Гамбург",  // 13 Hamburg
    u"Bremen",  // 14 Bremen
    u"Berlin",  // 15 Berlin
};

constexpr std::u16string_view ItalyCities[] = {
    u"Aosta",  // 0 Aosta
    u"Turin",  // 1 Turin
    u"Genoa",  // 2 Genoa
    u"Milan",  // 3 Milan
    u"Trento",  // 4 Trento
    u"Trieste",  // 5 Trieste
    u"Venezia",  // 6 Venezia
    u"Bologna",  // 7 Bologna
    u"Florence",  // 8 Florence
    u"Ancona",  // 9 Ancona
    u"Perugia",  // 10 Perugia
    u"Rome",  // 11 Rome
    u"L'Aquila",  // 12 L'Aquila
    u"Campobasso",  // 13 Campobasso
    u"Naples",  // 14 Naples
    u"Bari",  // 15 Bari
    u"Potenza",  // 16 Potenza
    u"Reggio Calabria",  // 17 Reggio Calabria
    u"Palermo",  // 18 Palermo
    u"Cagliari",  // 19 Cagliari
};

constexpr std::u16string_view NorthCities[] = {
    u"Вашингтон",  // 0 Washington DC
    u"Оттава",  // 1 Ottawa
    u"Нуук",  // 2 Nuuk
    u"Гамильтон",  // 3 Hamilton
};

constexpr std::u16string_view OceaniaCities[] = {
    u"Куала-Лумпур",  // 0 Kuala Lumpur
    u"Джакарта",  // 1 Jakarta
    u"Манила",  // 2 Manila
    u"Порт-Морсби",  // 3 Port Moresby
    u"Канберра",  // 4 Canberra
    u"Веллингтон",  // 5 Wellington
    u"Сингапур",  // 6 Singapore
    u"Бандар-Сери-Бегаван",  // 7 Bandar Seri Begawan
    u"Корор",  // 8 Koror
    u"Дили",  // 9 Dili
    u"Паликир",  // 10 Palikir
    u"Хониара",  // 11 Honiara
    u"Маджуро",  // 12 Majuro
    u"Фунафути",  // 13 Funafuti
    u"Апиа",  // 14 Apia
    u"Нукуалофа",  // 15 Nuku'alofa
    u"Сува",  // 16 Suva
    u"Порт-Вила",  // 17 Port-Vila
    u"Нумеа",  // 18 Noumea
    u"Сайпан",  // 19 Saipan
    u"Хагатна",  // 20 Hagåtña
    u"Ярен",  // 21 Yaren District
    u"Тарава",  // 22 Tarawa
    u"Папеэте",  // 23 Papeete
};

constexpr std::u16string_view SouthCities[] = {
    u"Бразилиа",  // 0 Brasilia
    u"Ла-Пас",  // 1 La Paz
    u"Асунсьон",  // 2 Asuncion
    u"Монтевидео",  // 3 Montevideo
    u"Буэнос-Айрес",  // 4 Buenos Aires
    u"Сантьяго",  // 5 Santiago
    u"Кито",  // 6 Quito
    u"Богота",  // 7 Bogota
    u"Каракас",  // 8 Caracas
    u"Джорджтаун",  // 9 Georgetown
    u"Парамарибо",  // 10 Paramaribo
    u"Кайенна",  // 11 Cayenne
    u"Лима",  // 12 Lima
    u"Стэнли",  // 13 Stanley
};

constexpr std::u16string_view MidEastCities[] = {
    u"Москва",  // 0 Moscow
    u"Тбилиси",  // 1 Tbilisi
    u"Ереван",  // 2 Yerevan
    u"Баку",  // 3 Baku
    u"Анкара",  // 4 Ankara
    u"Никосия",  // 5 Nicosia
    u"Дамаск",  // 6 Damascus
    u"Бейрут",  // 7 Beirut
    u"Иерусалим",  // 8 Jerusalem
    u"Амман",  // 9 Amman
    u"Багдад",  // 10 Baghdad
    u"Эль-Кувейт",  // 11 Kuwait
    u"Эр-Рияд",  // 12 Riyadh
    u"Доха",  // 13 Doha
    u"Абу-Даби",  // 14 Abu Dhabi
    u"Маскат",  // 15 Muscat
    u"Сана",  // 16 Sanaa
    u"Тегеран",  // 17 Tehran
    u"Ашхабад",  // 18 Ashgabat
    u"Ташкент",  // 19 Tashkent
    u"Астана",  // 20 Astana
    u"Бишкек",  // 21 Bishkek
    u"Душанбе",  // 22 Dushanbe
    u"Кабул",  // 23 Kabul
    u"Исламабад",  // 24 Islamabad
    u"Манама",  // 25 Manama
};

constexpr std::u16string_view USACities[] = {
    u"Олимпия",  // 0 Olympia
    u"Сейлем",  // 1 Salem
    u"Сакраменто",  // 2 Sacramento
    u"Карсон-Сити",  // 3 Carson City
    u"Бойсе",  // 4 Boise
    u"Солт-Лейк-Сити",  // 5 Salt Lake City
    u"Финикс",  // 6 Phoenix
    u"Санта-Фе",  // 7 Santa Fe
    u"Денвер",  // 8 Denver
    u"Шайенн",  // 9 Cheyenne
    u"Хелена",  // 10 Helena
    u"Бисмарк",  // 11 Bismarck
    u"Пирр",  // 12 Pierre
    u"Линкольн",  // 13 Lincoln
    u"Топика",  // 14 Topeka
    u"Оклахома-Сити",  // 15 Oklahoma City
    u"Сент-Пол",  // 16 St Paul
    u"Де-Мойн",  // 17 Des Moines
    u"Джефферсон-Сити",  // 18 Jefferson City
    u"Литл-Рок",  // 19 Little Rock
    u"Батон-Руж",  // 20 Baton Rouge
    u"Джексон",  // 21 Jackson
    u"Нашвилл",  // 22 Nashville
    u"Спрингфилд",  // 23 Springfield
    u"Мэдисон",  // 24 Madison
    u"Лансинг",  // 25 Lansing
    u"Индианаполис",  // 26 Indianapolis
    u"Франкфорт",  // 27 Frankfort
    u"Монтгомери",  // 28 Montgomery
    u"Таллахасси",  // 29 Tallahassee
    u"Атланта",  // 30 Atlanta
    u"Колумбус",  // 31 Columbus
    u"Чарльстон",  // 32 Charleston
    u"Ричмонд",  // 33 Richmond
    u"Роли",  // 34 Raleigh
    u"Колумбия",  // 35 Columbia
    u"Аннаполис",  // 36 Annapolis
    u"Довер",  // 37 Dover
    u"Трентон",  // 38 Trenton
    u"Гаррисберг",  // 39 Harrisburg
    u"Олбани",  // 40 Albany
    u"Хартфорд",  // 41 Hartford
    u"Бостон",  // 42 Boston
    u"Монтпилиер",  // 43 Montpelier
    u"Конкорд",  // 44 Concord
    u"Огаста",  // 45 Augusta
    u"Джуно",  // 46 Juneau
    u"Гонолулу",  // 47 Honolulu
    u"Остин",  // 48 Austin
    u"Провиденс",  // 49 Providence
};

}  // namespace

constinit const LanguageCapitals Russian{
    AsiaCities,
    AfricaCities,
    AustraliaCities,
    CanadaCities,
    CentralCities,
    EuropeCities,
    FranceCities,
    GermanyCities,
    ItalyCities,
    NorthCities,
    OceaniaCities,
    SouthCities,
    MidEastCities,
    USACities,
};

}  // namespace TheCities::Data
