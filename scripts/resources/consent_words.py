"""The words of the licence ("eula") and privacy ("gdpr") texts, per interface language.

Each text is a list of blocks: ("title", text), ("h", heading), ("p", paragraph) and
("ul", [items]). The privacy text says exactly what the
program stores and sends: the usage events and their fields, the IP-based region
lookup, the update check, the local files, and how to withdraw consent."""

WORDS = {}

# ---------------------------------------------------------------- English

WORDS["en"] = {
    "eula": [
        ("title", "Serelux End-User License Agreement"),
        ("p", "This agreement is between you and Corvane and covers the Serelux software, its updates and its "
              "documentation. By installing or using Serelux you accept it. If you do not accept it, close the "
              "program and remove it."),
        ("h", "1. Licence"),
        ("p", "Corvane grants you a personal, non-exclusive, non-transferable licence to install and use Serelux "
              "on computers that you own or control. Corvane keeps all rights that this agreement does not "
              "expressly grant."),
        ("h", "2. Restrictions"),
        ("ul", ["Do not sell, rent, lend or sublicense Serelux.",
                "Do not remove or change copyright or other notices.",
                "Do not decompile or reverse engineer Serelux, except where the law expressly allows it."]),
        ("h", "3. Monitor control"),
        ("p", "Serelux changes settings of supported monitors, such as brightness, volume, colour mode and "
              "low blue light, through the monitor's control channel. Every setting can be changed back in "
              "Serelux or in the monitor's own menu. Use Serelux only with monitors it lists as supported."),
        ("h", "4. Break timer and reminders"),
        ("p", "The break timer, the lock screen and the reminders help you form healthy habits. They are no "
              "medical advice and do not replace it."),
        ("h", "5. Updates"),
        ("p", "Serelux checks Corvane's update service for new versions, automatically when automatic updates "
              "are switched on and whenever you ask it to. A new version is downloaded and installed only when "
              "you choose to."),
        ("h", "6. Privacy"),
        ("p", "What Serelux stores and sends is described in the privacy policy. You accept or decline it "
              "separately, and you can change your answer at any time."),
        ("h", "7. No warranty"),
        ("p", "Serelux is provided \u201cas is\u201d. To the extent the law allows, Corvane gives no warranty "
              "that it is free of errors or fit for a particular purpose."),
        ("h", "8. Limitation of liability"),
        ("p", "To the extent the law allows, Corvane is not liable for indirect or consequential damage or for "
              "lost data arising from the use of Serelux. Liability that the law does not allow to be limited "
              "remains unaffected."),
        ("h", "9. End of the agreement"),
        ("p", "The agreement ends when you stop using Serelux and remove it, or when you break its terms. The "
              "rights that consumer law of your country gives you remain unaffected."),
    ],
    "gdpr": [
        ("title", "Serelux Privacy Policy"),
        ("p", "Corvane respects your privacy. This policy explains what Serelux keeps on your computer, what it "
              "sends, and how you decide about it. Usage statistics and the region lookup are used only with "
              "your consent."),
        ("h", "1. What stays on your computer"),
        ("ul", ["Your settings: theme, language, sounds, timer, reminders, start-up and window options.",
                "Your usage report: screen time, breaks taken, time with low blue light and the number of light "
                "and distance reminders, per day, for the report pages.",
                "Your answers to the licence and this policy, with the version of each text.",
                "A random installation identifier, which Serelux creates when it records its first usage "
                "event after your consent. In a settings file common to Corvane's programs, the identifier "
                "shared by Corvane's programs: the one another Corvane program stored there first, or else "
                "Serelux's own.",
                "The time of the last update check, and an installer you chose to download.",
                "Usage events that have not yet reached the statistics server, in a file kept until the "
                "server has accepted them or you withdraw your consent."]),
        ("h", "2. Usage statistics (only with your consent)"),
        ("p", "When you use Serelux, it records an event and sends it to Corvane's statistics server. An event "
              "holds:"),
        ("ul", ["what you did: the area and action, for example timer started, reminder switched on, setting "
                "changed, report opened, update checked; at the end of each run, how long Serelux ran;",
                "the time of the event: your local date and time;",
                "two identifiers: the random installation identifier of Serelux and the identifier shared by "
                "Corvane's programs (see section 1);",
                "the platform, the model name of your computer and the Serelux version;",
                "the model name and serial number of the current monitor, the names and number of the "
                "connected monitors and the active colour mode;",
                "details of the action: where the timer was started, break mode, repeat setting and break "
                "time; values such as brightness, volume and low-blue-light level; the chosen theme, language "
                "or sound option; your screen-time goal;",
                "figures of your usage report: every day, the day's screen time, share of time with low blue "
                "light and rate of breaks taken (today's figures, or yesterday's after midnight); every week, "
                "screen time and rate of breaks taken; every month, screen time, time with low blue light, "
                "the number of light and distance reminders and rate of breaks taken;",
                "the language and region setting of your system and, once known, your country and city from "
                "the region lookup;",
                "the number of Corvane's statistics site for your region and the program's access key to it."]),
        ("p", "Corvane uses these events to understand how Serelux is used and to improve it."),
        ("h", "3. Region lookup (only with your consent)"),
        ("p", "To choose the nearest Corvane servers, Serelux asks an IP geolocation service which country and "
              "city your internet address belongs to. The reply (your internet address, country, city and "
              "approximate coordinates) stays in the program's memory; country and city are added to usage "
              "events. Without your consent Serelux decides the region from your system's region setting and "
              "sends nothing."),
        ("h", "4. Update check"),
        ("p", "Serelux asks Corvane's update service whether a newer version exists: at start when automatic "
              "updates are switched on, and when you choose \u201cCheck for updates\u201d. The request carries the "
              "program's name and version, the model name of your computer, your system's language and a "
              "time-stamped signature, and no personal identifier. Turn automatic updates off on the Help tab "
              "of the settings."),
        ("h", "5. Withdrawing consent"),
        ("p", "Open Settings, Help, Terms of Use, and choose \u201cDisagree\u201d. From then on Serelux records and "
              "sends no usage events and decides the region from your system's settings, and usage events not "
              "yet sent are deleted from your computer. You can agree again at any time in the same place."),
        ("h", "6. Your rights"),
        ("p", "You may ask Corvane for access to, correction or deletion of data about you, and you may complain "
              "to a data protection authority. Use the Support entry on the Help tab of the settings. To remove "
              "everything Serelux keeps on your computer, uninstall it and delete its settings."),
        ("h", "7. Changes"),
        ("p", "When this policy changes, Serelux shows the new version and asks for your answer again."),
    ],
}

# ---------------------------------------------------------------- Deutsch

WORDS["de"] = {
    "eula": [
        ("title", "Serelux Endbenutzer-Lizenzvertrag"),
        ("p", "Dieser Vertrag wird zwischen Ihnen und Corvane geschlossen und gilt für die Software Serelux, "
              "ihre Updates und ihre Dokumentation. Mit der Installation oder Nutzung von Serelux stimmen Sie "
              "ihm zu. Wenn Sie nicht zustimmen, schließen Sie das Programm und entfernen Sie es."),
        ("h", "1. Lizenz"),
        ("p", "Corvane gewährt Ihnen eine persönliche, nicht ausschließliche und nicht übertragbare Lizenz, "
              "Serelux auf Computern zu installieren und zu nutzen, die Ihnen gehören oder die Sie verwalten. "
              "Alle Rechte, die dieser Vertrag nicht ausdrücklich einräumt, bleiben bei Corvane."),
        ("h", "2. Einschränkungen"),
        ("ul", ["Verkaufen, vermieten, verleihen oder unterlizenzieren Sie Serelux nicht.",
                "Entfernen oder ändern Sie keine Urheberrechts- oder sonstigen Hinweise.",
                "Dekompilieren oder zerlegen Sie Serelux nicht, außer soweit das Gesetz es ausdrücklich erlaubt."]),
        ("h", "3. Monitorsteuerung"),
        ("p", "Serelux ändert Einstellungen unterstützter Monitore wie Helligkeit, Lautstärke, Farbmodus und "
              "Blaulichtreduzierung über den Steuerkanal des Monitors. Jede Einstellung lässt sich in Serelux "
              "oder im Menü des Monitors zurücksetzen. Verwenden Sie Serelux nur mit Monitoren, die es als "
              "unterstützt anzeigt."),
        ("h", "4. Pausen-Timer und Erinnerungen"),
        ("p", "Pausen-Timer, Sperrbildschirm und Erinnerungen helfen Ihnen, gesunde Gewohnheiten zu "
              "entwickeln. Sie sind keine medizinische Beratung und ersetzen sie nicht."),
        ("h", "5. Updates"),
        ("p", "Serelux fragt beim Update-Dienst von Corvane nach neuen Versionen, automatisch, wenn "
              "automatische Updates eingeschaltet sind, und jedes Mal, wenn Sie es anfordern. Eine neue Version "
              "wird nur heruntergeladen und installiert, wenn Sie es wählen."),
        ("h", "6. Datenschutz"),
        ("p", "Was Serelux speichert und sendet, beschreibt die Datenschutzerklärung. Sie nehmen sie gesondert "
              "an oder lehnen sie ab und können Ihre Antwort jederzeit ändern."),
        ("h", "7. Keine Gewährleistung"),
        ("p", "Serelux wird \u201ewie besehen\u201c bereitgestellt. Soweit gesetzlich zulässig, übernimmt "
              "Corvane keine Gewähr für Fehlerfreiheit oder Eignung für einen bestimmten Zweck."),
        ("h", "8. Haftungsbeschränkung"),
        ("p", "Soweit gesetzlich zulässig, haftet Corvane nicht für mittelbare Schäden, Folgeschäden oder "
              "Datenverluste aus der Nutzung von Serelux. Eine Haftung, die das Gesetz nicht zu beschränken "
              "erlaubt, bleibt unberührt."),
        ("h", "9. Vertragsende"),
        ("p", "Der Vertrag endet, wenn Sie Serelux nicht mehr nutzen und entfernen oder gegen seine "
              "Bedingungen verstoßen. Ihre Rechte aus dem Verbraucherrecht Ihres Landes bleiben unberührt."),
    ],
    "gdpr": [
        ("title", "Serelux Datenschutzerklärung"),
        ("p", "Corvane achtet Ihre Privatsphäre. Diese Erklärung beschreibt, was Serelux auf Ihrem Computer "
              "speichert, was es sendet und wie Sie darüber entscheiden. Nutzungsstatistik und "
              "Regionsbestimmung werden nur mit Ihrer Einwilligung verwendet."),
        ("h", "1. Was auf Ihrem Computer bleibt"),
        ("ul", ["Ihre Einstellungen: Design, Sprache, Töne, Timer, Erinnerungen, Start- und Fensteroptionen.",
                "Ihr Nutzungsbericht: Bildschirmzeit, eingelegte Pausen, Zeit mit Blaulichtreduzierung und Anzahl "
                "der Licht- und Abstandserinnerungen, je Tag, für die Berichtsseiten.",
                "Ihre Antworten zum Lizenzvertrag und zu dieser Erklärung, mit der Version des jeweiligen Textes.",
                "Eine zufällige Installationskennung, die Serelux erzeugt, wenn es nach Ihrer Einwilligung "
                "das erste Nutzungsereignis aufzeichnet. In einer Einstellungsdatei, die die Programme von "
                "Corvane gemeinsam nutzen, die gemeinsame Kennung der Programme von Corvane: die, die ein "
                "anderes Programm von Corvane dort zuerst abgelegt hat, sonst die von Serelux.",
                "Der Zeitpunkt der letzten Update-Prüfung und ein Installationsprogramm, das Sie herunterladen "
                "ließen.",
                "Nutzungsereignisse, die den Statistikserver noch nicht erreicht haben, in einer Datei, die "
                "aufbewahrt wird, bis der Server sie angenommen hat oder Sie Ihre Einwilligung widerrufen."]),
        ("h", "2. Nutzungsstatistik (nur mit Ihrer Einwilligung)"),
        ("p", "Wenn Sie Serelux verwenden, zeichnet es ein Ereignis auf und sendet es an den Statistikserver "
              "von Corvane. Ein Ereignis enthält:"),
        ("ul", ["was Sie getan haben: Bereich und Aktion, zum Beispiel Timer gestartet, Erinnerung "
                "eingeschaltet, Einstellung geändert, Bericht geöffnet, nach Updates gesucht; am Ende jeder "
                "Sitzung, wie lange Serelux lief;",
                "den Zeitpunkt des Ereignisses: Ihr lokales Datum und Ihre Uhrzeit;",
                "zwei Kennungen: die zufällige Installationskennung von Serelux und die gemeinsame Kennung "
                "der Programme von Corvane (siehe Abschnitt 1);",
                "die Plattform, den Modellnamen Ihres Computers und die Serelux-Version;",
                "Modellname und Seriennummer des aktuellen Monitors, Namen und Anzahl der angeschlossenen "
                "Monitore und den aktiven Farbmodus;",
                "Einzelheiten der Aktion: wo der Timer gestartet wurde, Pausenmodus, Wiederholung und "
                "Pausenzeit; Werte wie Helligkeit, Lautstärke und Stufe der Blaulichtreduzierung; das "
                "gewählte Design, die Sprache oder die Toneinstellung; Ihr Ziel für die Bildschirmzeit;",
                "Zahlen aus Ihrem Nutzungsbericht: jeden Tag Bildschirmzeit, Anteil der Zeit mit "
                "Blaulichtreduzierung und Anteil eingelegter Pausen des Tages (die Zahlen von heute oder nach "
                "Mitternacht die von gestern); jede Woche Bildschirmzeit und Anteil eingelegter Pausen; jeden "
                "Monat Bildschirmzeit, Zeit mit Blaulichtreduzierung, Anzahl der Licht- und "
                "Abstandserinnerungen und Anteil eingelegter Pausen;",
                "die Sprach- und Regionseinstellung Ihres Systems und, sobald bekannt, Ihr Land und Ihre "
                "Stadt aus der Regionsbestimmung;",
                "die Nummer der Statistikseite von Corvane für Ihre Region und den Zugangsschlüssel des "
                "Programms dazu."]),
        ("p", "Corvane nutzt diese Ereignisse, um zu verstehen, wie Serelux verwendet wird, und um es zu "
              "verbessern."),
        ("h", "3. Regionsbestimmung (nur mit Ihrer Einwilligung)"),
        ("p", "Um die nächstgelegenen Server von Corvane zu wählen, fragt Serelux einen "
              "IP-Geolokalisierungsdienst, zu welchem Land und welcher Stadt Ihre Internetadresse gehört. Die "
              "Antwort (Ihre Internetadresse, Land, Stadt und ungefähre Koordinaten) bleibt im Arbeitsspeicher "
              "des Programms; Land und Stadt werden den Nutzungsereignissen hinzugefügt. Ohne Ihre Einwilligung "
              "bestimmt Serelux die Region aus der Regionseinstellung Ihres Systems und sendet nichts."),
        ("h", "4. Update-Prüfung"),
        ("p", "Serelux fragt den Update-Dienst von Corvane, ob es eine neuere Version gibt: beim Start, wenn "
              "automatische Updates eingeschaltet sind, und wenn Sie \u201eNach Updates suchen\u201c wählen. Die "
              "Anfrage enthält Name und Version des Programms, den Modellnamen Ihres Computers, die Sprache "
              "Ihres Systems und eine Signatur mit Zeitstempel, aber keine persönliche Kennung. Automatische "
              "Updates schalten Sie auf der Registerkarte Hilfe der Einstellungen aus."),
        ("h", "5. Widerruf der Einwilligung"),
        ("p", "Öffnen Sie Einstellungen, Hilfe, Nutzungsbedingungen und wählen Sie \u201eAblehnen\u201c. Ab dann "
              "zeichnet Serelux keine Nutzungsereignisse mehr auf, sendet keine und bestimmt die Region aus "
              "den Einstellungen Ihres Systems; noch nicht gesendete Nutzungsereignisse werden von Ihrem "
              "Computer gelöscht. Sie können an derselben Stelle jederzeit wieder zustimmen."),
        ("h", "6. Ihre Rechte"),
        ("p", "Sie können von Corvane Auskunft über Ihre Daten, ihre Berichtigung oder Löschung verlangen und "
              "sich bei einer Datenschutzbehörde beschweren. Nutzen Sie dazu den Eintrag Support auf der "
              "Registerkarte Hilfe der Einstellungen. Um alles zu entfernen, was Serelux auf Ihrem Computer "
              "speichert, deinstallieren Sie es und löschen Sie seine Einstellungen."),
        ("h", "7. Änderungen"),
        ("p", "Ändert sich diese Erklärung, zeigt Serelux die neue Fassung und bittet erneut um Ihre Antwort."),
    ],
}

# ---------------------------------------------------------------- Español

WORDS["es"] = {
    "eula": [
        ("title", "Contrato de licencia de usuario final de Serelux"),
        ("p", "Este contrato se celebra entre usted y Corvane y abarca el software Serelux, sus actualizaciones "
              "y su documentación. Al instalar o usar Serelux, usted lo acepta. Si no lo acepta, cierre el "
              "programa y elimínelo."),
        ("h", "1. Licencia"),
        ("p", "Corvane le concede una licencia personal, no exclusiva e intransferible para instalar y usar "
              "Serelux en ordenadores de su propiedad o bajo su control. Corvane se reserva todos los derechos "
              "que este contrato no concede expresamente."),
        ("h", "2. Restricciones"),
        ("ul", ["No venda, alquile, preste ni sublicencie Serelux.",
                "No elimine ni modifique avisos de derechos de autor u otros avisos.",
                "No descompile ni aplique ingeniería inversa a Serelux, salvo cuando la ley lo permita "
                "expresamente."]),
        ("h", "3. Control del monitor"),
        ("p", "Serelux cambia ajustes de los monitores compatibles, como el brillo, el volumen, el modo de color "
              "y la luz azul baja, a través del canal de control del monitor. Cada ajuste puede restablecerse en "
              "Serelux o en el menú del propio monitor. Use Serelux solo con los monitores que indique como "
              "compatibles."),
        ("h", "4. Temporizador de pausas y recordatorios"),
        ("p", "El temporizador de pausas, la pantalla de bloqueo y los recordatorios le ayudan a crear hábitos "
              "saludables. No son consejo médico ni lo sustituyen."),
        ("h", "5. Actualizaciones"),
        ("p", "Serelux consulta el servicio de actualizaciones de Corvane para buscar nuevas versiones, de forma "
              "automática cuando las actualizaciones automáticas están activadas y siempre que usted lo pida. "
              "Una nueva versión solo se descarga e instala cuando usted lo decide."),
        ("h", "6. Privacidad"),
        ("p", "Lo que Serelux guarda y envía se describe en la política de privacidad. Usted la acepta o la "
              "rechaza por separado y puede cambiar su respuesta en cualquier momento."),
        ("h", "7. Sin garantía"),
        ("p", "Serelux se ofrece \u00abtal cual\u00bb. En la medida en que la ley lo permita, Corvane no "
              "garantiza que esté libre de errores ni que sea adecuado para un fin concreto."),
        ("h", "8. Limitación de responsabilidad"),
        ("p", "En la medida en que la ley lo permita, Corvane no responde de daños indirectos o consecuentes ni "
              "de la pérdida de datos derivados del uso de Serelux. La responsabilidad que la ley no permite "
              "limitar no se ve afectada."),
        ("h", "9. Fin del contrato"),
        ("p", "El contrato termina cuando usted deja de usar Serelux y lo elimina, o cuando incumple sus "
              "condiciones. Los derechos que le otorga la legislación de consumo de su país no se ven "
              "afectados."),
    ],
    "gdpr": [
        ("title", "Política de privacidad de Serelux"),
        ("p", "Corvane respeta su privacidad. Esta política explica qué guarda Serelux en su ordenador, qué "
              "envía y cómo decide usted al respecto. Las estadísticas de uso y la determinación de la región "
              "solo se usan con su consentimiento."),
        ("h", "1. Lo que queda en su ordenador"),
        ("ul", ["Sus ajustes: tema, idioma, sonidos, temporizador, recordatorios, opciones de inicio y de "
                "ventana.",
                "Su informe de uso: tiempo de pantalla, pausas realizadas, tiempo con luz azul baja y número de "
                "recordatorios de luz y de distancia, por día, para las páginas del informe.",
                "Sus respuestas al contrato de licencia y a esta política, con la versión de cada texto.",
                "Un identificador de instalación aleatorio, que Serelux crea cuando registra su primer evento "
                "de uso después de su consentimiento. En un archivo de ajustes común a los programas de "
                "Corvane, el identificador compartido por los programas de Corvane: el que otro programa de "
                "Corvane guardó allí primero o, si no, el de Serelux.",
                "La hora de la última comprobación de actualizaciones y un instalador que usted decidió "
                "descargar.",
                "Los eventos de uso que aún no han llegado al servidor de estadísticas, en un archivo que se "
                "conserva hasta que el servidor los acepta o usted retira su consentimiento."]),
        ("h", "2. Estadísticas de uso (solo con su consentimiento)"),
        ("p", "Cuando usted usa Serelux, este registra un evento y lo envía al servidor de estadísticas de "
              "Corvane. Un evento contiene:"),
        ("ul", ["lo que hizo: el área y la acción, por ejemplo temporizador iniciado, recordatorio activado, "
                "ajuste cambiado, informe abierto, actualizaciones buscadas; al final de cada sesión, cuánto "
                "tiempo funcionó Serelux;",
                "el momento del evento: su fecha y hora locales;",
                "dos identificadores: el identificador de instalación aleatorio de Serelux y el identificador "
                "compartido por los programas de Corvane (véase el apartado 1);",
                "la plataforma, el nombre del modelo de su ordenador y la versión de Serelux;",
                "el nombre del modelo y el número de serie del monitor actual, los nombres y el número de los "
                "monitores conectados y el modo de color activo;",
                "detalles de la acción: dónde se inició el temporizador, modo de pausa, repetición y tiempo "
                "de pausa; valores como el brillo, el volumen y el nivel de luz azul baja; el tema, el idioma "
                "o la opción de sonido elegidos; su objetivo de tiempo de pantalla;",
                "cifras de su informe de uso: cada día, el tiempo de pantalla, la proporción de tiempo con "
                "luz azul baja y la proporción de pausas realizadas del día (las cifras de hoy o, pasada la "
                "medianoche, las de ayer); cada semana, el tiempo de pantalla y la proporción de pausas "
                "realizadas; cada mes, el tiempo de pantalla, el tiempo con luz azul baja, el número de "
                "recordatorios de luz y de distancia y la proporción de pausas realizadas;",
                "el ajuste de idioma y región de su sistema y, cuando se conocen, su país y su ciudad según "
                "la determinación de la región;",
                "el número del sitio de estadísticas de Corvane para su región y la clave de acceso del "
                "programa a él."]),
        ("p", "Corvane usa estos eventos para entender cómo se usa Serelux y para mejorarlo."),
        ("h", "3. Determinación de la región (solo con su consentimiento)"),
        ("p", "Para elegir los servidores de Corvane más cercanos, Serelux pregunta a un servicio de "
              "geolocalización por IP a qué país y ciudad pertenece su dirección de internet. La respuesta (su "
              "dirección de internet, país, ciudad y coordenadas aproximadas) permanece en la memoria del "
              "programa; el país y la ciudad se añaden a los eventos de uso. Sin su consentimiento, Serelux "
              "determina la región a partir del ajuste de región de su sistema y no envía nada."),
        ("h", "4. Comprobación de actualizaciones"),
        ("p", "Serelux pregunta al servicio de actualizaciones de Corvane si existe una versión más reciente: "
              "al iniciarse, si las actualizaciones automáticas están activadas, y cuando usted elige «Buscar "
              "actualizaciones». La solicitud contiene el nombre y la versión del programa, el nombre del "
              "modelo de su ordenador, el idioma de su sistema y una firma con marca de tiempo, y ningún "
              "identificador personal. Desactive las actualizaciones automáticas en la pestaña Ayuda de los "
              "ajustes."),
        ("h", "5. Retirar el consentimiento"),
        ("p", "Abra Ajustes, Ayuda, Condiciones de uso y elija «No acepto». A partir de entonces Serelux no "
              "registra ni envía eventos de uso y determina la región a partir de los ajustes de su sistema, "
              "y los eventos de uso aún no enviados se borran de su ordenador. Puede volver a aceptar en "
              "cualquier momento en el mismo lugar."),
        ("h", "6. Sus derechos"),
        ("p", "Puede pedir a Corvane acceso a sus datos, su rectificación o su supresión, y puede presentar una "
              "reclamación ante una autoridad de protección de datos. Use la entrada Soporte de la pestaña Ayuda "
              "de los ajustes. Para eliminar todo lo que Serelux guarda en su ordenador, desinstálelo y borre "
              "sus ajustes."),
        ("h", "7. Cambios"),
        ("p", "Cuando esta política cambie, Serelux mostrará la nueva versión y volverá a pedir su respuesta."),
    ],
}

# ---------------------------------------------------------------- Français

WORDS["fr"] = {
    "eula": [
        ("title", "Contrat de licence utilisateur final de Serelux"),
        ("p", "Ce contrat est conclu entre vous et Corvane et couvre le logiciel Serelux, ses mises à jour et sa "
              "documentation. En installant ou en utilisant Serelux, vous l'acceptez. Si vous ne l'acceptez pas, "
              "fermez le programme et supprimez-le."),
        ("h", "1. Licence"),
        ("p", "Corvane vous accorde une licence personnelle, non exclusive et non cessible pour installer et "
              "utiliser Serelux sur des ordinateurs que vous possédez ou contrôlez. Corvane conserve tous les "
              "droits que ce contrat n'accorde pas expressément."),
        ("h", "2. Restrictions"),
        ("ul", ["Ne vendez, ne louez, ne prêtez ni ne concédez Serelux en sous-licence.",
                "Ne supprimez ni ne modifiez les mentions de droits d'auteur ou autres mentions.",
                "Ne décompilez pas Serelux et n'en faites pas l'ingénierie inverse, sauf si la loi l'autorise "
                "expressément."]),
        ("h", "3. Contrôle du moniteur"),
        ("p", "Serelux modifie des réglages des moniteurs pris en charge, comme la luminosité, le volume, le mode "
              "couleur et la lumière bleue réduite, par le canal de commande du moniteur. Chaque réglage peut "
              "être rétabli dans Serelux ou dans le menu du moniteur. N'utilisez Serelux qu'avec les moniteurs "
              "qu'il indique comme pris en charge."),
        ("h", "4. Minuteur de pause et rappels"),
        ("p", "Le minuteur de pause, l'écran de verrouillage et les rappels vous aident à prendre de bonnes "
              "habitudes. Ils ne constituent pas un avis médical et ne le remplacent pas."),
        ("h", "5. Mises à jour"),
        ("p", "Serelux interroge le service de mise à jour de Corvane pour trouver de nouvelles versions, "
              "automatiquement lorsque les mises à jour automatiques sont activées et chaque fois que vous le "
              "demandez. Une nouvelle version n'est téléchargée et installée que si vous le choisissez."),
        ("h", "6. Confidentialité"),
        ("p", "Ce que Serelux enregistre et envoie est décrit dans la politique de confidentialité. Vous "
              "l'acceptez ou la refusez séparément et pouvez changer votre réponse à tout moment."),
        ("h", "7. Absence de garantie"),
        ("p", "Serelux est fourni \u00ab\u00a0en l'état\u00a0\u00bb. Dans la mesure permise par la loi, Corvane "
              "ne garantit ni l'absence d'erreurs ni l'adéquation à un usage particulier."),
        ("h", "8. Limitation de responsabilité"),
        ("p", "Dans la mesure permise par la loi, Corvane n'est pas responsable des dommages indirects ou "
              "consécutifs ni des pertes de données liés à l'utilisation de Serelux. La responsabilité que la loi "
              "ne permet pas de limiter reste entière."),
        ("h", "9. Fin du contrat"),
        ("p", "Le contrat prend fin lorsque vous cessez d'utiliser Serelux et le supprimez, ou lorsque vous en "
              "enfreignez les conditions. Les droits que vous accorde le droit de la consommation de votre pays "
              "ne sont pas affectés."),
    ],
    "gdpr": [
        ("title", "Politique de confidentialité de Serelux"),
        ("p", "Corvane respecte votre vie privée. Cette politique explique ce que Serelux conserve sur votre "
              "ordinateur, ce qu'il envoie et comment vous en décidez. Les statistiques d'utilisation et la "
              "détermination de la région ne sont utilisées qu'avec votre consentement."),
        ("h", "1. Ce qui reste sur votre ordinateur"),
        ("ul", ["Vos réglages : thème, langue, sons, minuteur, rappels, options de démarrage et de fenêtre.",
                "Votre rapport d'utilisation : temps d'écran, pauses prises, temps avec lumière bleue réduite et "
                "nombre de rappels de lumière et de distance, par jour, pour les pages du rapport.",
                "Vos réponses au contrat de licence et à cette politique, avec la version de chaque texte.",
                "Un identifiant d'installation aléatoire, que Serelux crée lorsqu'il enregistre son premier "
                "événement d'utilisation après votre consentement. Dans un fichier de réglages commun aux "
                "programmes de Corvane, l'identifiant partagé par les programmes de Corvane : celui qu'un "
                "autre programme de Corvane y a enregistré en premier, sinon celui de Serelux.",
                "L'heure de la dernière recherche de mises à jour et un programme d'installation que vous avez "
                "choisi de télécharger.",
                "Les événements d'utilisation qui n'ont pas encore atteint le serveur de statistiques, dans "
                "un fichier conservé jusqu'à ce que le serveur les accepte ou que vous retiriez votre "
                "consentement."]),
        ("h", "2. Statistiques d'utilisation (uniquement avec votre consentement)"),
        ("p", "Lorsque vous utilisez Serelux, il enregistre un événement et l'envoie au serveur de statistiques "
              "de Corvane. Un événement contient :"),
        ("ul", ["ce que vous avez fait : le domaine et l'action, par exemple minuteur démarré, rappel activé, "
                "réglage modifié, rapport ouvert, mises à jour recherchées ; à la fin de chaque session, la "
                "durée de fonctionnement de Serelux ;",
                "le moment de l'événement : votre date et votre heure locales ;",
                "deux identifiants : l'identifiant d'installation aléatoire de Serelux et l'identifiant "
                "partagé par les programmes de Corvane (voir la section 1) ;",
                "la plateforme, le nom du modèle de votre ordinateur et la version de Serelux ;",
                "le nom du modèle et le numéro de série du moniteur actuel, les noms et le nombre des "
                "moniteurs connectés et le mode couleur actif ;",
                "les détails de l'action : où le minuteur a été démarré, mode de pause, répétition et durée "
                "de pause ; des valeurs comme la luminosité, le volume et le niveau de lumière bleue réduite "
                "; le thème, la langue ou l'option de son choisis ; votre objectif de temps d'écran ;",
                "des chiffres de votre rapport d'utilisation : chaque jour, le temps d'écran, la part du "
                "temps avec lumière bleue réduite et le taux de pauses prises de la journée (les chiffres "
                "d'aujourd'hui ou, après minuit, ceux d'hier) ; chaque semaine, le temps d'écran et le taux "
                "de pauses prises ; chaque mois, le temps d'écran, le temps avec lumière bleue réduite, le "
                "nombre de rappels de lumière et de distance et le taux de pauses prises ;",
                "le réglage de langue et de région de votre système et, une fois connus, votre pays et votre "
                "ville issus de la détermination de la région ;",
                "le numéro du site de statistiques de Corvane pour votre région et la clé d'accès du "
                "programme à ce site."]),
        ("p", "Corvane utilise ces événements pour comprendre l'usage de Serelux et pour l'améliorer."),
        ("h", "3. Détermination de la région (uniquement avec votre consentement)"),
        ("p", "Pour choisir les serveurs Corvane les plus proches, Serelux demande à un service de "
              "géolocalisation IP à quel pays et à quelle ville appartient votre adresse internet. La réponse "
              "(votre adresse internet, pays, ville et coordonnées approximatives) reste dans la mémoire du "
              "programme ; le pays et la ville sont ajoutés aux événements d'utilisation. Sans votre "
              "consentement, Serelux détermine la région d'après le réglage de région de votre système et "
              "n'envoie rien."),
        ("h", "4. Recherche de mises à jour"),
        ("p", "Serelux demande au service de mise à jour de Corvane s'il existe une version plus récente : au "
              "démarrage lorsque les mises à jour automatiques sont activées, et lorsque vous choisissez « "
              "Rechercher des mises à jour ». La requête contient le nom et la version du programme, le nom "
              "du modèle de votre ordinateur, la langue de votre système et une signature horodatée, et aucun "
              "identifiant personnel. Désactivez les mises à jour automatiques dans l'onglet Aide des "
              "réglages."),
        ("h", "5. Retirer votre consentement"),
        ("p", "Ouvrez Réglages, Aide, Conditions d'utilisation et choisissez « Refuser ». Dès lors, Serelux "
              "n'enregistre ni n'envoie plus d'événements d'utilisation et détermine la région d'après les "
              "réglages de votre système, et les événements d'utilisation pas encore envoyés sont supprimés "
              "de votre ordinateur. Vous pouvez accepter de nouveau à tout moment au même endroit."),
        ("h", "6. Vos droits"),
        ("p", "Vous pouvez demander à Corvane l'accès à vos données, leur rectification ou leur effacement, et "
              "vous pouvez déposer une réclamation auprès d'une autorité de protection des données. Utilisez "
              "l'entrée Assistance de l'onglet Aide des réglages. Pour supprimer tout ce que Serelux conserve sur "
              "votre ordinateur, désinstallez-le et effacez ses réglages."),
        ("h", "7. Modifications"),
        ("p", "Lorsque cette politique change, Serelux affiche la nouvelle version et vous redemande votre "
              "réponse."),
    ],
}

# ---------------------------------------------------------------- Italiano

WORDS["it"] = {
    "eula": [
        ("title", "Contratto di licenza con l'utente finale di Serelux"),
        ("p", "Questo contratto è stipulato tra l'utente e Corvane e riguarda il software Serelux, i suoi "
              "aggiornamenti e la sua documentazione. Installando o usando Serelux, l'utente lo accetta. Se non "
              "lo accetta, chiuda il programma e lo rimuova."),
        ("h", "1. Licenza"),
        ("p", "Corvane concede all'utente una licenza personale, non esclusiva e non trasferibile per installare "
              "e usare Serelux su computer di sua proprietà o sotto il suo controllo. Corvane si riserva tutti i "
              "diritti non espressamente concessi da questo contratto."),
        ("h", "2. Limitazioni"),
        ("ul", ["Non vendere, noleggiare, prestare o concedere in sublicenza Serelux.",
                "Non rimuovere né modificare le note di copyright o altre note.",
                "Non decompilare né decodificare Serelux, salvo quanto la legge consente espressamente."]),
        ("h", "3. Controllo del monitor"),
        ("p", "Serelux modifica le impostazioni dei monitor supportati, come luminosità, volume, modalità colore "
              "e luce blu ridotta, tramite il canale di controllo del monitor. Ogni impostazione può essere "
              "ripristinata in Serelux o nel menu del monitor. Usare Serelux solo con i monitor che indica come "
              "supportati."),
        ("h", "4. Timer delle pause e promemoria"),
        ("p", "Il timer delle pause, la schermata di blocco e i promemoria aiutano a creare abitudini sane. Non "
              "sono un parere medico e non lo sostituiscono."),
        ("h", "5. Aggiornamenti"),
        ("p", "Serelux interroga il servizio di aggiornamento di Corvane per cercare nuove versioni, "
              "automaticamente quando gli aggiornamenti automatici sono attivi e ogni volta che l'utente lo "
              "chiede. Una nuova versione viene scaricata e installata solo se l'utente lo sceglie."),
        ("h", "6. Privacy"),
        ("p", "Ciò che Serelux memorizza e invia è descritto nell'informativa sulla privacy, che l'utente accetta "
              "o rifiuta separatamente e la cui risposta può cambiare in qualsiasi momento."),
        ("h", "7. Nessuna garanzia"),
        ("p", "Serelux è fornito \u00abcosì com'è\u00bb. Nei limiti consentiti dalla legge, Corvane non "
              "garantisce che sia privo di errori o adatto a uno scopo particolare."),
        ("h", "8. Limitazione di responsabilità"),
        ("p", "Nei limiti consentiti dalla legge, Corvane non risponde di danni indiretti o consequenziali né "
              "della perdita di dati derivanti dall'uso di Serelux. Resta ferma la responsabilità che la legge "
              "non consente di limitare."),
        ("h", "9. Fine del contratto"),
        ("p", "Il contratto termina quando l'utente smette di usare Serelux e lo rimuove, o quando ne viola le "
              "condizioni. Restano salvi i diritti riconosciuti dalla normativa a tutela dei consumatori del suo "
              "paese."),
    ],
    "gdpr": [
        ("title", "Informativa sulla privacy di Serelux"),
        ("p", "Corvane rispetta la privacy dell'utente. Questa informativa spiega che cosa Serelux conserva sul "
              "computer, che cosa invia e come l'utente decide al riguardo. Le statistiche d'uso e la "
              "determinazione della regione sono usate solo con il consenso dell'utente."),
        ("h", "1. Che cosa resta sul computer"),
        ("ul", ["Le impostazioni: tema, lingua, suoni, timer, promemoria, opzioni di avvio e della finestra.",
                "Il rapporto d'uso: tempo davanti allo schermo, pause fatte, tempo con luce blu ridotta e numero "
                "di promemoria di luce e di distanza, per giorno, per le pagine del rapporto.",
                "Le risposte al contratto di licenza e a questa informativa, con la versione di ciascun testo.",
                "Un identificativo di installazione casuale, che Serelux crea quando registra il primo evento "
                "d'uso dopo il consenso dell'utente. In un file di impostazioni comune ai programmi di "
                "Corvane, l'identificativo condiviso dai programmi di Corvane: quello che un altro programma "
                "di Corvane vi ha salvato per primo, altrimenti quello di Serelux.",
                "L'ora dell'ultimo controllo degli aggiornamenti e un programma di installazione che l'utente ha "
                "scelto di scaricare.",
                "Gli eventi d'uso non ancora giunti al server delle statistiche, in un file conservato finché "
                "il server non li ha accettati o l'utente non revoca il consenso."]),
        ("h", "2. Statistiche d'uso (solo con il consenso)"),
        ("p", "Quando l'utente usa Serelux, il programma registra un evento e lo invia al server delle "
              "statistiche di Corvane. Un evento contiene:"),
        ("ul", ["che cosa è stato fatto: l'area e l'azione, per esempio timer avviato, promemoria attivato, "
                "impostazione modificata, rapporto aperto, aggiornamenti cercati; alla fine di ogni sessione, "
                "per quanto tempo Serelux è rimasto in funzione;",
                "il momento dell'evento: data e ora locali;",
                "due identificativi: l'identificativo di installazione casuale di Serelux e l'identificativo "
                "condiviso dai programmi di Corvane (vedere la sezione 1);",
                "la piattaforma, il nome del modello del computer e la versione di Serelux;",
                "il nome del modello e il numero di serie del monitor attuale, i nomi e il numero dei monitor "
                "collegati e la modalità colore attiva;",
                "i dettagli dell'azione: dove è stato avviato il timer, modalità di pausa, ripetizione e "
                "durata della pausa; valori come luminosità, volume e livello di luce blu ridotta; il tema, "
                "la lingua o l'opzione audio scelti; l'obiettivo di tempo davanti allo schermo;",
                "dati del rapporto d'uso: ogni giorno, il tempo davanti allo schermo, la quota di tempo con "
                "luce blu ridotta e la percentuale di pause fatte della giornata (i dati di oggi o, dopo la "
                "mezzanotte, quelli di ieri); ogni settimana, il tempo davanti allo schermo e la percentuale "
                "di pause fatte; ogni mese, il tempo davanti allo schermo, il tempo con luce blu ridotta, il "
                "numero di promemoria di luce e di distanza e la percentuale di pause fatte;",
                "l'impostazione di lingua e regione del sistema e, quando noti, il paese e la città ricavati "
                "dalla determinazione della regione;",
                "il numero del sito di statistiche di Corvane per la regione dell'utente e la chiave di "
                "accesso del programma a tale sito."]),
        ("p", "Corvane usa questi eventi per capire come viene usato Serelux e per migliorarlo."),
        ("h", "3. Determinazione della regione (solo con il consenso)"),
        ("p", "Per scegliere i server Corvane più vicini, Serelux chiede a un servizio di geolocalizzazione IP a "
              "quale paese e città appartiene l'indirizzo internet dell'utente. La risposta (indirizzo internet, "
              "paese, città e coordinate approssimative) resta nella memoria del programma; paese e città sono "
              "aggiunti agli eventi d'uso. Senza consenso, Serelux determina la regione dall'impostazione della "
              "regione del sistema e non invia nulla."),
        ("h", "4. Controllo degli aggiornamenti"),
        ("p", "Serelux chiede al servizio di aggiornamento di Corvane se esiste una versione più recente: "
              "all'avvio, se gli aggiornamenti automatici sono attivi, e quando l'utente sceglie «Cerca "
              "aggiornamenti». La richiesta contiene il nome e la versione del programma, il nome del modello "
              "del computer, la lingua del sistema e una firma con data e ora, e nessun identificativo "
              "personale. Gli aggiornamenti automatici si disattivano nella scheda Guida delle impostazioni."),
        ("h", "5. Revoca del consenso"),
        ("p", "Aprire Impostazioni, Guida, Condizioni d'uso e scegliere «Non accetto». Da quel momento "
              "Serelux non registra né invia eventi d'uso e determina la regione dalle impostazioni del "
              "sistema, e gli eventi d'uso non ancora inviati vengono eliminati dal computer. È possibile "
              "accettare di nuovo in qualsiasi momento nello stesso punto."),
        ("h", "6. Diritti dell'utente"),
        ("p", "L'utente può chiedere a Corvane l'accesso ai propri dati, la loro rettifica o cancellazione e può "
              "presentare reclamo a un'autorità di protezione dei dati. Usare la voce Assistenza nella scheda "
              "Guida delle impostazioni. Per rimuovere tutto ciò che Serelux conserva sul computer, "
              "disinstallarlo ed eliminarne le impostazioni."),
        ("h", "7. Modifiche"),
        ("p", "Quando questa informativa cambia, Serelux mostra la nuova versione e chiede di nuovo la risposta."),
    ],
}

# ---------------------------------------------------------------- 日本語

WORDS["ja"] = {
    "eula": [
        ("title", "Serelux エンドユーザー使用許諾契約"),
        ("p", "本契約は、お客様と Corvane との間で締結され、Serelux ソフトウェア、その更新版および付属文書に適用"
              "されます。Serelux をインストールまたは使用することにより、お客様は本契約に同意したものとみなされ"
              "ます。同意しない場合は、プログラムを終了して削除してください。"),
        ("h", "1. 使用許諾"),
        ("p", "Corvane は、お客様が所有または管理するコンピューターに Serelux をインストールして使用するための、"
              "個人的、非独占的かつ譲渡不能な使用権を許諾します。本契約で明示的に許諾されていない権利は、すべて "
              "Corvane に留保されます。"),
        ("h", "2. 制限事項"),
        ("ul", ["Serelux を販売、貸与、貸出、または再許諾しないでください。",
                "著作権表示その他の表示を削除または変更しないでください。",
                "法律で明示的に認められている場合を除き、Serelux を逆コンパイルまたはリバースエンジニアリング"
                "しないでください。"]),
        ("h", "3. モニターの制御"),
        ("p", "Serelux は、対応モニターの明るさ、音量、カラーモード、ブルーライト低減などの設定を、モニターの制御"
              "チャネルを通じて変更します。各設定は Serelux またはモニター本体のメニューで元に戻せます。Serelux "
              "は、対応と表示されるモニターでのみ使用してください。"),
        ("h", "4. 休憩タイマーとリマインダー"),
        ("p", "休憩タイマー、ロック画面およびリマインダーは、健康的な習慣づくりを助けるものです。医学的な助言では"
              "なく、その代わりにもなりません。"),
        ("h", "5. アップデート"),
        ("p", "Serelux は、自動アップデートがオンのとき自動的に、またお客様が求めたときに、Corvane のアップデート"
              "サービスに新しいバージョンを問い合わせます。新しいバージョンは、お客様が選択した場合にのみダウン"
              "ロードおよびインストールされます。"),
        ("h", "6. プライバシー"),
        ("p", "Serelux が保存および送信する内容は、プライバシーポリシーに記載されています。プライバシーポリシーに"
              "は別途同意または拒否でき、その回答はいつでも変更できます。"),
        ("h", "7. 無保証"),
        ("p", "Serelux は「現状のまま」提供されます。法律で認められる範囲で、Corvane は誤りがないことや特定の"
              "目的への適合性を保証しません。"),
        ("h", "8. 責任の制限"),
        ("p", "法律で認められる範囲で、Corvane は Serelux の使用から生じる間接的または派生的な損害やデータの損失"
              "について責任を負いません。法律上制限できない責任は影響を受けません。"),
        ("h", "9. 契約の終了"),
        ("p", "本契約は、お客様が Serelux の使用をやめて削除したとき、または本契約の条件に違反したときに終了"
              "します。お客様の国の消費者法が認める権利は影響を受けません。"),
    ],
    "gdpr": [
        ("title", "Serelux プライバシーポリシー"),
        ("p", "Corvane はお客様のプライバシーを尊重します。本ポリシーでは、Serelux がお客様のコンピューターに保存"
              "する内容、送信する内容、およびそれをお客様がどのように決められるかを説明します。利用統計と地域の"
              "判定は、お客様の同意がある場合にのみ行われます。"),
        ("h", "1. コンピューターに保存されるもの"),
        ("ul", ["設定：テーマ、言語、サウンド、タイマー、リマインダー、起動とウィンドウのオプション。",
                "利用レポート：1 日ごとの画面使用時間、取った休憩、ブルーライト低減の時間、明るさと距離の"
                "リマインダーの回数（レポート画面用）。",
                "使用許諾契約と本ポリシーへの回答、および各文書のバージョン。",
                "ランダムなインストール識別子。お客様の同意後、Serelux が最初の利用イベントを記録するときに作成します。Corvane のプログラムに共通の設定ファイルには、Corvane のプロ"
                "グラムが共有する識別子：別の Corvane のプログラムが先に保存したもの、なければ Serelux のもの。",
                "最後にアップデートを確認した日時と、お客様がダウンロードを選んだインストーラー。",
                "まだ統計サーバーに届いていない利用イベント。サーバーが受け付けるか、お客様が同意を撤回するまでファイルに保存されます。"]),
        ("h", "2. 利用統計（同意がある場合のみ）"),
        ("p", "お客様が Serelux を使うと、Serelux はイベントを記録し、Corvane の統計サーバーに送信します。イベント"
              "には次の内容が含まれます。"),
        ("ul", ["行った操作：分野と操作（例：タイマーの開始、リマインダーのオン、設定の変更、レポートの表示、アップデートの確認）、および実行の終了時に Serelux が動作していた時間",
                "イベントの日時：お客様の現地の日付と時刻",
                "2 つの識別子：Serelux のランダムなインストール識別子と、Corvane のプログラムが共有する識別子（第 1 項を参照）",
                "プラットフォーム、コンピューターのモデル名、Serelux のバージョン",
                "現在のモニターのモデル名とシリアル番号、接続されているモニターの名前と台数、有効なカラーモード",
                "操作の詳細：タイマーを開始した場所、休憩モード、繰り返し設定、休憩時間。明るさ、音量、ブルーライト低減のレベルなどの値。選んだテーマ、言語、サウンドの設定。画面使用時間の目標",
                "利用レポートの数値：毎日、その日の画面使用時間、ブルーライト低減の時間の割合、休憩の達成率（今日の数値、または午前 0 時を過ぎた後は昨日の数値）。毎週、画面使用時間と休憩の達成率。毎月"
                "、画面使用時間、ブルーライト低減の時間、明るさと距離のリマインダーの回数、休憩の達成率",
                "システムの言語と地域の設定、および判明している場合は地域の判定による国と都市",
                "お客様の地域向けの Corvane の統計サイトの番号と、そのサイトに対するプログラムのアクセスキー"]),
        ("p", "Corvane はこれらのイベントを、Serelux の使われ方を理解し、改善するために使用します。"),
        ("h", "3. 地域の判定（同意がある場合のみ）"),
        ("p", "最寄りの Corvane サーバーを選ぶため、Serelux は IP 位置情報サービスに、お客様のインターネット"
              "アドレスがどの国と都市に属するかを問い合わせます。回答（インターネットアドレス、国、都市、おおよその"
              "座標）はプログラムのメモリ内にのみ保持され、国と都市は利用イベントに追加されます。同意がない場合、"
              "Serelux はシステムの地域設定から地域を判定し、何も送信しません。"),
        ("h", "4. アップデートの確認"),
        ("p", "Serelux は、自動アップデートがオンのときは起動時に、またお客様が「アップデートを確認」を選んだときに、新しいバージョンがあるかを Corvane のアップデートサービスに問い合わせま"
              "す。要求にはプログラムの名前とバージョン、コンピューターのモデル名、システムの言語、時刻付きの署名が含まれ、個人を識別する情報は含まれません。自動アップデートは設定の［ヘルプ］タブでオフにで"
              "きます。"),
        ("h", "5. 同意の撤回"),
        ("p", "［設定］、［ヘルプ］、［利用規約］を開き、「同意しない」を選んでください。それ以降、Serelux は利用イベントを記録も送信もせず、システムの設定から地域を判定します。まだ送信されていない"
              "利用イベントはコンピューターから削除されます。同じ場所でいつでも再び同意できます。"),
        ("h", "6. お客様の権利"),
        ("p", "お客様は、Corvane に対して自分に関するデータの開示、訂正または削除を求めることができ、データ保護"
              "機関に苦情を申し立てることもできます。設定の［ヘルプ］タブにある［サポート］をご利用ください。"
              "Serelux がコンピューターに保存したものをすべて削除するには、アンインストールしてその設定を削除して"
              "ください。"),
        ("h", "7. 変更"),
        ("p", "本ポリシーが変更された場合、Serelux は新しい版を表示し、改めて回答をお願いします。"),
    ],
}

# ---------------------------------------------------------------- 한국어

WORDS["ko"] = {
    "eula": [
        ("title", "Serelux 최종 사용자 사용권 계약"),
        ("p", "본 계약은 사용자와 Corvane 사이에 체결되며 Serelux 소프트웨어와 그 업데이트 및 설명서에 적용됩니다. "
              "Serelux를 설치하거나 사용하면 본 계약에 동의한 것입니다. 동의하지 않으면 프로그램을 닫고 "
              "제거하십시오."),
        ("h", "1. 사용권"),
        ("p", "Corvane은 사용자가 소유하거나 관리하는 컴퓨터에 Serelux를 설치하고 사용할 수 있는 개인적이고 "
              "비독점적이며 양도할 수 없는 사용권을 부여합니다. 본 계약에서 명시적으로 부여하지 않은 모든 권리는 "
              "Corvane에 있습니다."),
        ("h", "2. 제한 사항"),
        ("ul", ["Serelux를 판매, 임대, 대여하거나 재사용권을 부여하지 마십시오.",
                "저작권 표시나 기타 표시를 제거하거나 변경하지 마십시오.",
                "법률이 명시적으로 허용하는 경우를 제외하고 Serelux를 디컴파일하거나 리버스 엔지니어링하지 "
                "마십시오."]),
        ("h", "3. 모니터 제어"),
        ("p", "Serelux는 모니터의 제어 채널을 통해 지원되는 모니터의 밝기, 음량, 색상 모드, 블루라이트 감소 등의 "
              "설정을 변경합니다. 모든 설정은 Serelux 또는 모니터 자체 메뉴에서 되돌릴 수 있습니다. Serelux는 "
              "지원된다고 표시되는 모니터에서만 사용하십시오."),
        ("h", "4. 휴식 타이머와 알림"),
        ("p", "휴식 타이머, 잠금 화면, 알림은 건강한 습관을 만드는 데 도움을 줍니다. 이는 의학적 조언이 아니며 "
              "그것을 대신하지 않습니다."),
        ("h", "5. 업데이트"),
        ("p", "Serelux는 자동 업데이트가 켜져 있으면 자동으로, 그리고 사용자가 요청할 때마다 Corvane의 업데이트 "
              "서비스에 새 버전을 확인합니다. 새 버전은 사용자가 선택할 때만 다운로드되고 설치됩니다."),
        ("h", "6. 개인정보"),
        ("p", "Serelux가 저장하고 보내는 내용은 개인정보 처리방침에 설명되어 있습니다. 처리방침에는 따로 동의하거나 "
              "거부할 수 있으며 언제든지 답변을 바꿀 수 있습니다."),
        ("h", "7. 보증의 부인"),
        ("p", "Serelux는 \u201c있는 그대로\u201d 제공됩니다. 법률이 허용하는 범위에서 Corvane은 오류가 없음이나 "
              "특정 목적에의 적합성을 보증하지 않습니다."),
        ("h", "8. 책임의 제한"),
        ("p", "법률이 허용하는 범위에서 Corvane은 Serelux 사용으로 인한 간접적 또는 결과적 손해나 데이터 손실에 "
              "대해 책임지지 않습니다. 법률상 제한할 수 없는 책임은 영향을 받지 않습니다."),
        ("h", "9. 계약의 종료"),
        ("p", "본 계약은 사용자가 Serelux 사용을 중단하고 제거하거나 계약 조건을 위반하면 종료됩니다. 사용자 "
              "국가의 소비자법이 부여하는 권리는 영향을 받지 않습니다."),
    ],
    "gdpr": [
        ("title", "Serelux 개인정보 처리방침"),
        ("p", "Corvane은 사용자의 개인정보를 존중합니다. 본 방침은 Serelux가 컴퓨터에 저장하는 내용, 보내는 내용, "
              "그리고 사용자가 이를 어떻게 결정하는지 설명합니다. 사용 통계와 지역 확인은 사용자가 동의한 경우에만 "
              "사용됩니다."),
        ("h", "1. 컴퓨터에 남는 정보"),
        ("ul", ["설정: 테마, 언어, 소리, 타이머, 알림, 시작 및 창 옵션.",
                "사용 보고서: 보고서 화면을 위한 일별 화면 사용 시간, 가진 휴식, 블루라이트 감소 시간, 조명 및 "
                "거리 알림 횟수.",
                "사용권 계약과 본 방침에 대한 답변 및 각 문서의 버전.",
                "무작위 설치 식별자. 사용자가 동의한 뒤 Serelux가 첫 사용 이벤트를 기록할 때 만듭니다. Corvane 프로그램들이 함께 쓰는 설정 파일에는 Corvane 프로"
                "그램들이 공유하는 식별자: 다른 Corvane 프로그램이 먼저 저장한 것, 없으면 Serelux의 것.",
                "마지막 업데이트 확인 시각과 사용자가 다운로드하기로 선택한 설치 프로그램.",
                "아직 통계 서버에 도달하지 않은 사용 이벤트. 서버가 받아들이거나 사용자가 동의를 철회할 때까지 파일에 보관됩니다."]),
        ("h", "2. 사용 통계(동의한 경우에만)"),
        ("p", "사용자가 Serelux를 사용하면 Serelux는 이벤트를 기록하여 Corvane의 통계 서버로 보냅니다. 이벤트에는 "
              "다음이 포함됩니다."),
        ("ul", ["한 일: 영역과 동작(예: 타이머 시작, 알림 켜기, 설정 변경, 보고서 열기, 업데이트 확인), 그리고 실행이 끝날 때 Serelux가 실행된 시간",
                "이벤트 시각: 사용자의 현지 날짜와 시간",
                "두 가지 식별자: Serelux의 무작위 설치 식별자와 Corvane 프로그램들이 공유하는 식별자(1항 참조)",
                "플랫폼, 컴퓨터 모델명, Serelux 버전",
                "현재 모니터의 모델명과 일련번호, 연결된 모니터의 이름과 개수, 사용 중인 색상 모드",
                "동작의 세부 정보: 타이머를 시작한 위치, 휴식 모드, 반복 설정, 휴식 시간, 밝기·음량·블루라이트 감소 단계 같은 값, 선택한 테마·언어·소리 옵션, 화면 사용 시"
                "간 목표",
                "사용 보고서의 수치: 매일 그날의 화면 사용 시간, 블루라이트 감소 시간의 비율, 휴식 달성률(오늘의 수치 또는 자정이 지난 뒤에는 어제의 수치), 매주 화면 사용 시"
                "간과 휴식 달성률, 매월 화면 사용 시간, 블루라이트 감소 시간, 조명 및 거리 알림 횟수, 휴식 달성률",
                "시스템의 언어 및 지역 설정, 그리고 확인된 경우 지역 확인으로 얻은 국가와 도시",
                "사용자의 지역에 해당하는 Corvane 통계 사이트 번호와 그 사이트에 대한 프로그램의 접근 키"]),
        ("p", "Corvane은 이 이벤트를 Serelux의 사용 방식을 이해하고 개선하는 데 사용합니다."),
        ("h", "3. 지역 확인(동의한 경우에만)"),
        ("p", "가장 가까운 Corvane 서버를 고르기 위해 Serelux는 IP 위치 서비스에 사용자의 인터넷 주소가 어느 국가와 "
              "도시에 속하는지 묻습니다. 응답(인터넷 주소, 국가, 도시, 대략적인 좌표)은 프로그램 메모리에만 있고, "
              "국가와 도시는 사용 이벤트에 추가됩니다. 동의하지 않으면 Serelux는 시스템의 지역 설정으로 지역을 "
              "정하며 아무것도 보내지 않습니다."),
        ("h", "4. 업데이트 확인"),
        ("p", "Serelux는 자동 업데이트가 켜져 있으면 시작할 때, 그리고 사용자가 \u201c업데이트 확인\u201d을 선택하면 Corvane의 업데이트 서비스에 새 버전이 있는지 묻습니다. 요청에"
              "는 프로그램 이름과 버전, 컴퓨터 모델명, 시스템 언어, 시각이 포함된 서명이 들어 있으며 개인 식별 정보는 없습니다. 자동 업데이트는 설정의 도움말 탭에서 끌 수 있습니"
              "다."),
        ("h", "5. 동의 철회"),
        ("p", "설정, 도움말, 이용 약관을 열고 \u201c동의 안 함\u201d을 선택하십시오. 그때부터 Serelux는 사용 이벤트를 기록하거나 보내지 않으며 시스템 설정으로 지역을 정하고, 아직 보"
              "내지 않은 사용 이벤트는 컴퓨터에서 삭제됩니다. 같은 곳에서 언제든지 다시 동의할 수 있습니다."),
        ("h", "6. 사용자의 권리"),
        ("p", "사용자는 Corvane에 자신의 데이터 열람, 정정 또는 삭제를 요청할 수 있으며 개인정보 보호 기관에 민원을 "
              "제기할 수 있습니다. 설정의 도움말 탭에 있는 지원 항목을 이용하십시오. Serelux가 컴퓨터에 저장한 "
              "모든 것을 지우려면 프로그램을 제거하고 설정을 삭제하십시오."),
        ("h", "7. 변경"),
        ("p", "본 방침이 바뀌면 Serelux는 새 버전을 보여 주고 다시 답변을 요청합니다."),
    ],
}

# ---------------------------------------------------------------- Русский

WORDS["ru"] = {
    "eula": [
        ("title", "Лицензионное соглашение с конечным пользователем Serelux"),
        ("p", "Настоящее соглашение заключается между вами и Corvane и распространяется на программу Serelux, её "
              "обновления и документацию. Устанавливая или используя Serelux, вы принимаете его. Если вы не "
              "согласны, закройте программу и удалите её."),
        ("h", "1. Лицензия"),
        ("p", "Corvane предоставляет вам личную, неисключительную и непередаваемую лицензию на установку и "
              "использование Serelux на компьютерах, которыми вы владеете или которые находятся под вашим "
              "управлением. Все права, прямо не предоставленные настоящим соглашением, сохраняются за Corvane."),
        ("h", "2. Ограничения"),
        ("ul", ["Не продавайте, не сдавайте в аренду, не передавайте во временное пользование и не "
                "сублицензируйте Serelux.",
                "Не удаляйте и не изменяйте уведомления об авторских правах и иные уведомления.",
                "Не декомпилируйте Serelux и не подвергайте его обратной разработке, кроме случаев, прямо "
                "разрешённых законом."]),
        ("h", "3. Управление монитором"),
        ("p", "Serelux изменяет настройки поддерживаемых мониторов, такие как яркость, громкость, цветовой режим "
              "и снижение синего света, через канал управления монитора. Любую настройку можно вернуть в Serelux "
              "или в меню самого монитора. Используйте Serelux только с мониторами, которые он показывает как "
              "поддерживаемые."),
        ("h", "4. Таймер перерывов и напоминания"),
        ("p", "Таймер перерывов, экран блокировки и напоминания помогают выработать полезные привычки. Они не "
              "являются медицинской консультацией и не заменяют её."),
        ("h", "5. Обновления"),
        ("p", "Serelux запрашивает у службы обновлений Corvane новые версии: автоматически, если включены "
              "автоматические обновления, и каждый раз, когда вы об этом просите. Новая версия загружается и "
              "устанавливается только по вашему выбору."),
        ("h", "6. Конфиденциальность"),
        ("p", "Что Serelux хранит и отправляет, описано в политике конфиденциальности. Вы принимаете или "
              "отклоняете её отдельно и можете изменить свой ответ в любое время."),
        ("h", "7. Отказ от гарантий"),
        ("p", "Serelux предоставляется \u00abкак есть\u00bb. В пределах, допускаемых законом, Corvane не "
              "гарантирует отсутствие ошибок и пригодность для конкретной цели."),
        ("h", "8. Ограничение ответственности"),
        ("p", "В пределах, допускаемых законом, Corvane не несёт ответственности за косвенный или последующий "
              "ущерб и за потерю данных в результате использования Serelux. Ответственность, которую закон не "
              "позволяет ограничить, сохраняется."),
        ("h", "9. Прекращение соглашения"),
        ("p", "Соглашение прекращается, когда вы перестаёте пользоваться Serelux и удаляете его или нарушаете "
              "его условия. Права, которые вам даёт законодательство о защите прав потребителей вашей страны, "
              "сохраняются."),
    ],
    "gdpr": [
        ("title", "Политика конфиденциальности Serelux"),
        ("p", "Corvane уважает вашу конфиденциальность. Эта политика объясняет, что Serelux хранит на вашем "
              "компьютере, что отправляет и как вы принимаете решение об этом. Статистика использования и "
              "определение региона применяются только с вашего согласия."),
        ("h", "1. Что остаётся на вашем компьютере"),
        ("ul", ["Ваши настройки: тема, язык, звуки, таймер, напоминания, параметры запуска и окна.",
                "Ваш отчёт об использовании: время у экрана, сделанные перерывы, время со сниженным синим светом "
                "и число напоминаний об освещении и расстоянии, по дням, для страниц отчёта.",
                "Ваши ответы на лицензионное соглашение и эту политику с версией каждого текста.",
                "Случайный идентификатор установки, который Serelux создаёт, когда после вашего согласия "
                "записывает первое событие использования. В общем для программ Corvane файле настроек — общий "
                "идентификатор программ Corvane: тот, что первой сохранила там другая программа Corvane, а "
                "иначе идентификатор Serelux.",
                "Время последней проверки обновлений и установщик, который вы решили загрузить.",
                "События использования, ещё не дошедшие до сервера статистики, в файле, который хранится, "
                "пока сервер их не примет или вы не отзовёте согласие."]),
        ("h", "2. Статистика использования (только с вашего согласия)"),
        ("p", "Когда вы пользуетесь Serelux, программа записывает событие и отправляет его на сервер статистики "
              "Corvane. Событие содержит:"),
        ("ul", ["что вы сделали: раздел и действие, например запуск таймера, включение напоминания, изменение "
                "настройки, открытие отчёта, проверка обновлений; в конце каждого сеанса — сколько времени "
                "работал Serelux;",
                "время события: ваши местные дата и время;",
                "два идентификатора: случайный идентификатор установки Serelux и общий идентификатор программ "
                "Corvane (см. раздел 1);",
                "платформу, название модели вашего компьютера и версию Serelux;",
                "название модели и серийный номер текущего монитора, названия и число подключённых мониторов "
                "и активный цветовой режим;",
                "подробности действия: откуда запущен таймер, режим перерыва, повтор и длительность перерыва; "
                "значения яркости, громкости и уровня снижения синего света; выбранные тему, язык или "
                "звуковой параметр; вашу цель по времени у экрана;",
                "показатели вашего отчёта: каждый день — время у экрана, долю времени со сниженным синим "
                "светом и долю сделанных перерывов за день (сегодняшние показатели или после полуночи "
                "вчерашние); каждую неделю — время у экрана и долю сделанных перерывов; каждый месяц — время "
                "у экрана, время со сниженным синим светом, число напоминаний об освещении и о расстоянии и "
                "долю сделанных перерывов;",
                "языковые и региональные настройки вашей системы и, когда они известны, вашу страну и город "
                "по результатам определения региона;",
                "номер сайта статистики Corvane для вашего региона и ключ доступа программы к нему."]),
        ("p", "Corvane использует эти события, чтобы понимать, как используется Serelux, и улучшать его."),
        ("h", "3. Определение региона (только с вашего согласия)"),
        ("p", "Чтобы выбрать ближайшие серверы Corvane, Serelux спрашивает у службы IP-геолокации, к какой стране "
              "и какому городу относится ваш интернет-адрес. Ответ (ваш интернет-адрес, страна, город и "
              "приблизительные координаты) остаётся в памяти программы; страна и город добавляются к событиям "
              "использования. Без вашего согласия Serelux определяет регион по региональной настройке системы и "
              "ничего не отправляет."),
        ("h", "4. Проверка обновлений"),
        ("p", "Serelux спрашивает у службы обновлений Corvane, есть ли новая версия: при запуске, если "
              "включены автоматические обновления, и когда вы выбираете «Проверить обновления». Запрос "
              "содержит название и версию программы, название модели вашего компьютера, язык системы и "
              "подпись с отметкой времени и не содержит личных идентификаторов. Автоматические обновления "
              "отключаются на вкладке «Справка» настроек."),
        ("h", "5. Отзыв согласия"),
        ("p", "Откройте «Настройки», «Справка», «Условия использования» и выберите «Не согласен». После этого "
              "Serelux не записывает и не отправляет события использования и определяет регион по настройкам "
              "системы, а ещё не отправленные события использования удаляются с вашего компьютера. Снова дать "
              "согласие можно в любое время там же."),
        ("h", "6. Ваши права"),
        ("p", "Вы можете запросить у Corvane доступ к своим данным, их исправление или удаление, а также подать "
              "жалобу в орган по защите данных. Воспользуйтесь пунктом \u00abПоддержка\u00bb на вкладке "
              "\u00abСправка\u00bb настроек. Чтобы удалить всё, что Serelux хранит на компьютере, удалите "
              "программу и её настройки."),
        ("h", "7. Изменения"),
        ("p", "Если эта политика изменится, Serelux покажет новую редакцию и снова попросит ваш ответ."),
    ],
}

# ---------------------------------------------------------------- 简体中文

WORDS["zh"] = {
    "eula": [
        ("title", "Serelux 最终用户许可协议"),
        ("p", "本协议由您与 Corvane 订立，适用于 Serelux 软件及其更新和文档。安装或使用 Serelux 即表示您接受本协议。"
              "如果您不接受，请关闭并删除本程序。"),
        ("h", "1. 许可"),
        ("p", "Corvane 授予您个人的、非独占的、不可转让的许可，可在您拥有或控制的计算机上安装和使用 Serelux。本协议"
              "未明确授予的一切权利均由 Corvane 保留。"),
        ("h", "2. 限制"),
        ("ul", ["不得出售、出租、出借或再许可 Serelux。",
                "不得删除或更改版权声明及其他声明。",
                "除法律明确允许的情况外，不得对 Serelux 进行反编译或逆向工程。"]),
        ("h", "3. 显示器控制"),
        ("p", "Serelux 通过显示器的控制通道更改受支持显示器的设置，例如亮度、音量、色彩模式和低蓝光。每项设置都可以"
              "在 Serelux 或显示器自身的菜单中恢复。请仅在 Serelux 显示为受支持的显示器上使用它。"),
        ("h", "4. 休息计时器与提醒"),
        ("p", "休息计时器、锁屏和提醒帮助您养成健康习惯。它们不是医疗建议，也不能代替医疗建议。"),
        ("h", "5. 更新"),
        ("p", "开启自动更新时，Serelux 会自动向 Corvane 的更新服务查询新版本；您每次要求时也会查询。只有在您选择时，"
              "才会下载并安装新版本。"),
        ("h", "6. 隐私"),
        ("p", "Serelux 存储和发送哪些内容，请见隐私政策。您可以单独接受或拒绝隐私政策，并可随时更改您的选择。"),
        ("h", "7. 不提供担保"),
        ("p", "Serelux 按\u201c现状\u201d提供。在法律允许的范围内，Corvane 不保证其没有错误或适用于特定用途。"),
        ("h", "8. 责任限制"),
        ("p", "在法律允许的范围内，Corvane 不对因使用 Serelux 而产生的间接或后果性损失或数据丢失承担责任。法律不允许"
              "限制的责任不受影响。"),
        ("h", "9. 协议终止"),
        ("p", "当您停止使用并删除 Serelux，或违反本协议条款时，本协议终止。您所在国家的消费者保护法赋予您的权利"
              "不受影响。"),
    ],
    "gdpr": [
        ("title", "Serelux 隐私政策"),
        ("p", "Corvane 尊重您的隐私。本政策说明 Serelux 在您的计算机上保存什么、发送什么，以及您如何对此作出决定。"
              "使用统计和地区判定仅在您同意后才会使用。"),
        ("h", "1. 保存在您计算机上的内容"),
        ("ul", ["您的设置：主题、语言、声音、计时器、提醒、启动和窗口选项。",
                "您的使用报告：每天的屏幕使用时间、休息次数、低蓝光时长以及光线和距离提醒的次数，供报告页面使用。",
                "您对许可协议和本政策的回答，以及各文本的版本。",
                "随机安装标识符，由 Serelux 在您同意后记录第一个使用事件时生成。在 Corvane 各程序共用的设置文件中，保存 Corvane 各程序共享的标识符：即另一个 Corvane 程"
                "序最先存入的标识符，若没有则为 Serelux 自己的标识符。",
                "上次检查更新的时间，以及您选择下载的安装程序。",
                "尚未送达统计服务器的使用事件，保存在一个文件中，直到服务器接收或您撤回同意为止。"]),
        ("h", "2. 使用统计（仅在您同意后）"),
        ("p", "当您使用 Serelux 时，它会记录事件并发送到 Corvane 的统计服务器。一个事件包含："),
        ("ul", ["您的操作：所属功能和动作，例如启动计时器、开启提醒、更改设置、打开报告、检查更新；每次运行结束时 Serelux 运行了多长时间；",
                "事件时间：您当地的日期和时间；",
                "两个标识符：Serelux 的随机安装标识符和 Corvane 各程序共享的标识符（见第 1 节）；",
                "平台、您计算机的型号名称和 Serelux 版本；",
                "当前显示器的型号名称和序列号、已连接显示器的名称和数量以及当前色彩模式；",
                "操作详情：计时器从何处启动、休息模式、重复设置和休息时长；亮度、音量和低蓝光级别等数值；所选的主题、语言或声音选项；您的屏幕使用时间目标；",
                "使用报告中的数据：每天，当天的屏幕使用时间、低蓝光时长占比和休息达成率（今天的数据，或过了午夜后昨天的数据）；每周，屏幕使用时间和休息达成率；每月，屏幕使用时间、低蓝光时长、光线提醒和距"
                "离提醒次数以及休息达成率；",
                "系统的语言和地区设置，以及在已知时由地区判定得到的国家和城市；",
                "您所在地区对应的 Corvane 统计站点编号以及程序访问该站点的密钥。"]),
        ("p", "Corvane 使用这些事件来了解 Serelux 的使用情况并加以改进。"),
        ("h", "3. 地区判定（仅在您同意后）"),
        ("p", "为选择最近的 Corvane 服务器，Serelux 会向 IP 地理位置服务查询您的互联网地址所属的国家和城市。查询结果"
              "（您的互联网地址、国家、城市和大致坐标）只保留在程序内存中；国家和城市会附加到使用事件中。未经您同意时，"
              "Serelux 根据系统的地区设置判定地区，不发送任何内容。"),
        ("h", "4. 检查更新"),
        ("p", "开启自动更新时，Serelux 会在启动时向 Corvane 的更新服务查询是否有新版本；当您选择\u201c检查更新\u201d时也会查询。请求包含程序名称和版本、您计算机的型号名称、系统语言以及带时间戳的签"
              "名，不含任何个人标识。可在设置的\u201c帮助\u201d选项卡中关闭自动更新。"),
        ("h", "5. 撤回同意"),
        ("p", "打开\u201c设置\u201d→\u201c帮助\u201d→\u201c使用条款\u201d，选择\u201c不同意\u201d。此后 Serelux 不再记录或发送使用事件，并根据系统设置判定地区；尚未发送的使用事件将从您的计算机中删除。您可以随时在同一位置重新同"
              "意。"),
        ("h", "6. 您的权利"),
        ("p", "您可以要求 Corvane 提供、更正或删除与您有关的数据，也可以向数据保护机构投诉。请使用设置中\u201c帮助"
              "\u201d选项卡里的\u201c支持\u201d。要删除 Serelux 保存在您计算机上的所有内容，请卸载它并删除其设置。"),
        ("h", "7. 变更"),
        ("p", "本政策变更时，Serelux 会显示新版本并再次请您作答。"),
    ],
}

# ---------------------------------------------------------------- 繁體中文

WORDS["zh_TW"] = {
    "eula": [
        ("title", "Serelux 終端使用者授權合約"),
        ("p", "本合約由您與 Corvane 訂立，適用於 Serelux 軟體及其更新與文件。安裝或使用 Serelux 即表示您接受本合約。"
              "如果您不接受，請關閉並移除本程式。"),
        ("h", "1. 授權"),
        ("p", "Corvane 授予您個人、非專屬且不可轉讓的授權，可在您擁有或控制的電腦上安裝及使用 Serelux。本合約未明確"
              "授予的一切權利均由 Corvane 保留。"),
        ("h", "2. 限制"),
        ("ul", ["不得販售、出租、出借或再授權 Serelux。",
                "不得移除或變更著作權聲明及其他聲明。",
                "除法律明確允許的情況外，不得對 Serelux 進行反編譯或逆向工程。"]),
        ("h", "3. 螢幕控制"),
        ("p", "Serelux 透過螢幕的控制通道變更受支援螢幕的設定，例如亮度、音量、色彩模式與低藍光。每項設定都可以在 "
              "Serelux 或螢幕本身的選單中還原。請僅在 Serelux 顯示為受支援的螢幕上使用它。"),
        ("h", "4. 休息計時器與提醒"),
        ("p", "休息計時器、鎖定畫面與提醒可協助您養成健康習慣。它們不是醫療建議，也不能取代醫療建議。"),
        ("h", "5. 更新"),
        ("p", "開啟自動更新時，Serelux 會自動向 Corvane 的更新服務查詢新版本；您每次要求時也會查詢。只有在您選擇時，"
              "才會下載並安裝新版本。"),
        ("h", "6. 隱私"),
        ("p", "Serelux 儲存及傳送哪些內容，請見隱私權政策。您可以另外接受或拒絕隱私權政策，並可隨時變更您的選擇。"),
        ("h", "7. 不提供擔保"),
        ("p", "Serelux 依「現狀」提供。在法律允許的範圍內，Corvane 不保證其沒有錯誤或適用於特定用途。"),
        ("h", "8. 責任限制"),
        ("p", "在法律允許的範圍內，Corvane 不對因使用 Serelux 而產生的間接或衍生性損害或資料遺失負責。法律不允許限制"
              "的責任不受影響。"),
        ("h", "9. 合約終止"),
        ("p", "當您停止使用並移除 Serelux，或違反本合約條款時，本合約即終止。您所在國家的消費者保護法賦予您的權利"
              "不受影響。"),
    ],
    "gdpr": [
        ("title", "Serelux 隱私權政策"),
        ("p", "Corvane 尊重您的隱私。本政策說明 Serelux 在您的電腦上保存什麼、傳送什麼，以及您如何對此作出決定。"
              "使用統計與地區判定僅在您同意後才會使用。"),
        ("h", "1. 保存在您電腦上的內容"),
        ("ul", ["您的設定：主題、語言、聲音、計時器、提醒、啟動與視窗選項。",
                "您的使用報告：每天的螢幕使用時間、休息次數、低藍光時長，以及光線與距離提醒的次數，供報告頁面使用。",
                "您對授權合約與本政策的回答，以及各文本的版本。",
                "隨機安裝識別碼，由 Serelux 在您同意後記錄第一個使用事件時產生。在 Corvane 各程式共用的設定檔中，保存 Corvane 各程式共享的識別碼：即另一個 Corvane 程式"
                "最先存入的識別碼，若沒有則為 Serelux 自己的識別碼。",
                "上次檢查更新的時間，以及您選擇下載的安裝程式。",
                "尚未送達統計伺服器的使用事件，保存在一個檔案中，直到伺服器接收或您撤回同意為止。"]),
        ("h", "2. 使用統計（僅在您同意後）"),
        ("p", "當您使用 Serelux 時，它會記錄事件並傳送到 Corvane 的統計伺服器。一個事件包含："),
        ("ul", ["您的操作：所屬功能與動作，例如啟動計時器、開啟提醒、變更設定、開啟報告、檢查更新；每次執行結束時 Serelux 執行了多長時間；",
                "事件時間：您當地的日期與時間；",
                "兩個識別碼：Serelux 的隨機安裝識別碼與 Corvane 各程式共享的識別碼（見第 1 節）；",
                "平台、您電腦的型號名稱與 Serelux 版本；",
                "目前螢幕的型號名稱與序號、已連接螢幕的名稱與數量，以及目前的色彩模式；",
                "操作詳情：計時器從何處啟動、休息模式、重複設定與休息時長；亮度、音量與低藍光等級等數值；所選的主題、語言或聲音選項；您的螢幕使用時間目標；",
                "使用報告中的數據：每天，當天的螢幕使用時間、低藍光時長占比與休息達成率（今天的數據，或過了午夜後昨天的數據）；每週，螢幕使用時間與休息達成率；每月，螢幕使用時間、低藍光時長、光線提醒與距"
                "離提醒次數以及休息達成率；",
                "系統的語言與地區設定，以及在已知時由地區判定得到的國家與城市；",
                "您所在地區對應的 Corvane 統計網站編號，以及程式存取該網站的金鑰。"]),
        ("p", "Corvane 使用這些事件來了解 Serelux 的使用情形並加以改善。"),
        ("h", "3. 地區判定（僅在您同意後）"),
        ("p", "為選擇最近的 Corvane 伺服器，Serelux 會向 IP 地理位置服務查詢您的網際網路位址所屬的國家與城市。查詢結果"
              "（您的網際網路位址、國家、城市與大約座標）只保留在程式記憶體中；國家與城市會附加到使用事件中。未經您同意"
              "時，Serelux 依系統的地區設定判定地區，不傳送任何內容。"),
        ("h", "4. 檢查更新"),
        ("p", "開啟自動更新時，Serelux 會在啟動時向 Corvane 的更新服務查詢是否有新版本；當您選擇「檢查更新」時也會查詢。請求包含程式名稱與版本、您電腦的型號名稱、系統語言以及含時間戳記的簽"
              "章，不含任何個人識別資訊。可在設定的「說明」分頁中關閉自動更新。"),
        ("h", "5. 撤回同意"),
        ("p", "開啟「設定」→「說明」→「使用條款」，選擇「不同意」。此後 Serelux 不再記錄或傳送使用事件，並依系統設定判定地區；尚未傳送的使用事件將從您的電腦中刪除。您可以隨時在同一位置重新同意。"),
        ("h", "6. 您的權利"),
        ("p", "您可以要求 Corvane 提供、更正或刪除與您有關的資料，也可以向資料保護機關申訴。請使用設定中「說明」分頁"
              "裡的「支援」。若要刪除 Serelux 保存在您電腦上的所有內容，請解除安裝並刪除其設定。"),
        ("h", "7. 變更"),
        ("p", "本政策變更時，Serelux 會顯示新版本並再次請您作答。"),
    ],
}
