#include "places/word_breaks.h"

namespace WordBreaks {
namespace {

// A part such as "|地域圏" marks a break before it wherever it stands in a name.
constexpr std::u16string_view kMarked[] = {
    // Japanese: the words of a name, and the words for region, mountains, peninsula and
    // the like after it.
    u"コート|ジボアール",
    u"ブルキナ|ファソ",
    u"ギニア|ビサウ",
    u"シエラ|レオネ",
    u"ボスニア|ヘルツェゴビナ",
    u"セント|クリストファー|ネイビス",
    u"アンティグア|バーブーダ",
    u"セント|ヴィンセント|および|グレナディーン|諸島",
    u"トリニダード|トバゴ",
    u"パプア|ニューギニア",
    u"ニュー|サウス|ウェールズ州",
    u"オーストラリア|首都|地域",
    u"ブリティッシュ|コロンビア州",
    u"ユーコン|テリトリー",
    u"ノースウェスト|テリトリーズ",
    u"ノーザン|テリトリー",
    u"ウェスト|バージニア州",
    u"|地域圏",
    u"|山脈",
    u"|半島",
    u"キルギス|ステップ",
    u"ポルト|ノボ市",
    u"ニュー|デリー市",
    u"ソールト|レーク|シティ",
    u"スプリング|フィールド市",
    u"クレルモン|フェラン市",
    u"アンドラ|ラベリャ市",
    // Japanese sentences of the windows, between their phrases.
    u"国名を|クリックすると|国旗が|表示されます。",
    // Chinese: 和 (and) between the two parts of a name, and the parts of a name
    // written as one.
    u"波斯尼亚和|黑塞哥维那",
    u"安提瓜和|巴布达",
    u"特立尼达和|多巴哥",
    u"圣基茨和|尼维斯",
    u"圣文森特和|格林纳丁斯",
    u"几内亚|比绍",
    u"布基纳|法索",
    u"不列颠|哥伦比亚省",
    u"纽芬兰与|拉布拉多省",
    // Compound names, shown with a hyphen where they break.
    u"Elfenbens|kysten",
    u"Elfenbens|kusten",
    u"Elfenbein|küste",
    u"Ivoor|kust",
    u"Ækvatorial|guinea",
    u"Äquatorial|guinea",
    u"Ekvatorial|guinea",
};

}  // namespace

std::span<const std::u16string_view> Marked() { return kMarked; }

}  // namespace WordBreaks
