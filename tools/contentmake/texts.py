"""The texts the layouts show, in the seven languages of the game, and how each is drawn.

Each text id of a layout has one entry in the string table ("txt_..."), which joins a data
entry ("d_...", the words) with a formatting entry ("f_...", font and size) and an alignment.
"""

LANGUAGES = ["EN", "ZH", "FR", "IT", "DE", "ES", "RU"]

# The system font of each language. "Arial" is found through fontconfig (a metric-compatible
# face with Latin and Cyrillic letters); Chinese needs a CJK face of its own.
FONTS = {language: "Arial" for language in LANGUAGES}
FONTS["ZH"] = "WenQuanYi Zen Hei"

# Text styles: font size in points at the 800x480 set; other sets scale it with their height.
STYLES = {
    "f_heading": 34,
    "f_body": 22,
}
# Styles of one size in every set: the version caption stands beside the version number,
# which the help pop-up draws at 20 points whatever the set.
FIXED_STYLES = {
    "f_version": 20,
}

# text id: (data id, style, alignment)
STRINGS = {
    "txt_loading": ("d_loading", "f_heading", "CenterMiddle"),
    "txt_tagline": ("d_tagline", "f_body", "CenterMiddle"),
    "txt_paused": ("d_paused", "f_heading", "CenterMiddle"),
    "txt_gameover": ("d_gameover", "f_heading", "CenterMiddle"),
    "txt_score": ("d_score", "f_body", "CenterMiddle"),
    "txt_helptitle": ("d_helptitle", "f_heading", "CenterMiddle"),
    "txt_version": ("d_version", "f_version", "RightMiddle"),
    "txt_night": ("d_night", "f_body", "CenterMiddle"),
    "txt_best": ("d_best", "f_body", "RightMiddle"),
    "txt_menubest": ("d_best", "f_body", "CenterMiddle"),
    "txt_newbest": ("d_newbest", "f_heading", "CenterMiddle"),
    "txt_helpline": ("d_helpline", "f_body", "CenterMiddle"),
}

WORDS = {
    "d_loading": {
        "EN": "Loading…", "ZH": "加载中…", "FR": "Chargement…", "IT": "Caricamento…",
        "DE": "Wird geladen…", "ES": "Cargando…", "RU": "Загрузка…",
    },
    "d_tagline": {
        "EN": "Jump together, split apart!",
        "ZH": "一起跳，分开飞！",
        "FR": "Sautez ensemble, séparez-vous !",
        "IT": "Saltate insieme, separatevi!",
        "DE": "Zusammen springen, getrennt fliegen!",
        "ES": "¡Saltad juntos, separaos en el aire!",
        "RU": "Прыгайте вместе, разлетайтесь врозь!",
    },
    "d_paused": {
        "EN": "Paused", "ZH": "暂停", "FR": "Pause", "IT": "Pausa",
        "DE": "Pause", "ES": "Pausa", "RU": "Пауза",
    },
    "d_gameover": {
        "EN": "Game Over", "ZH": "游戏结束", "FR": "Partie terminée", "IT": "Partita finita",
        "DE": "Spiel vorbei", "ES": "Fin de la partida", "RU": "Игра окончена",
    },
    "d_score": {
        "EN": "Your score", "ZH": "你的得分", "FR": "Votre score", "IT": "Il tuo punteggio",
        "DE": "Deine Punkte", "ES": "Tu puntuación", "RU": "Ваш счёт",
    },
    "d_helptitle": {
        "EN": "How to play", "ZH": "玩法说明", "FR": "Comment jouer", "IT": "Come si gioca",
        "DE": "So wird gespielt", "ES": "Cómo se juega", "RU": "Как играть",
    },
    "d_version": {
        "EN": "Version", "ZH": "版本", "FR": "Version", "IT": "Versione",
        "DE": "Version", "ES": "Versión", "RU": "Версия",
    },
    "d_night": {
        "EN": "Night mode!", "ZH": "夜间模式！", "FR": "Mode nuit !", "IT": "Modalità notte!",
        "DE": "Nachtmodus!", "ES": "¡Modo noche!", "RU": "Ночной режим!",
    },
    "d_best": {
        "EN": "Best", "ZH": "最佳", "FR": "Record", "IT": "Record",
        "DE": "Rekord", "ES": "Récord", "RU": "Рекорд",
    },
    "d_newbest": {
        "EN": "New best!", "ZH": "新纪录！", "FR": "Nouveau record !", "IT": "Nuovo record!",
        "DE": "Neuer Rekord!", "ES": "¡Nuevo récord!", "RU": "Новый рекорд!",
    },
    # Under the help page, so that the panel never stands empty where no page is drawn.
    "d_helpline": {
        "EN": "Tap to jump, tap again to split!",
        "ZH": "点击跳跃，再点一次分开飞！",
        "FR": "Touchez pour sauter, encore pour vous séparer !",
        "IT": "Tocca per saltare, ancora per separarvi!",
        "DE": "Tippen zum Springen, nochmal zum Trennen!",
        "ES": "¡Toca para saltar, otra vez para separaros!",
        "RU": "Коснитесь — прыжок, ещё раз — врозь!",
    },
}

# What the language probe file holds: the language's own name.
LANGUAGE_NAMES = {
    "EN": "English", "ZH": "中文", "FR": "Français", "IT": "Italiano",
    "DE": "Deutsch", "ES": "Español", "RU": "Русский",
}


def typeset(language, text):
    """French puts a no-break space before ! ? : ; so that the sign never starts a line."""
    if language == "FR":
        for sign in "!?:;":
            text = text.replace(" " + sign, "\u00a0" + sign)
    return text


def data_table(language):
    return {data_id: {"type": "text", "resource": typeset(language, words[language])}
            for data_id, words in WORDS.items()}


def formatting_table(language, scale):
    sizes = {style: round(size * scale) for style, size in STYLES.items()} | FIXED_STYLES
    return {style: {"type": "ttf", "font": FONTS[language], "size": size} for style, size in sizes.items()}


def string_table():
    return {text_id: {"data-id": data_id, "formating-id": style, "dimension-id": alignment}
            for text_id, (data_id, style, alignment) in STRINGS.items()}
