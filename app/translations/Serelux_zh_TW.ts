<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AchievementBreaksPage</name>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>休息達成率</translation>
    </message>
    <message>
        <source>Number of breaks taken</source>
        <translation>休息次數</translation>
    </message>
    <message>
        <source>One-Minute Breaks Every Hour: Serelo Achievement Badges.</source>
        <translation>每小時休息一分鐘：Serelo 成就徽章</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上週</translation>
    </message>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>Hours with a break of the hours in use, the numbers drawn large before the unit, e.g. &quot;3 / 5 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedSetting</name>
    <message>
        <source>Automatically start Serelux</source>
        <translation>自動啟動 Serelux</translation>
    </message>
    <message>
        <source>Keep Serelux running after closing the window</source>
        <translation>關閉視窗後保持 Serelux 執行</translation>
    </message>
    <message>
        <source>Minimize Serelux when Timer turned ON</source>
        <translation>計時器開啟時最小化 Serelux</translation>
    </message>
    <message>
        <source>Enable Floating Timer</source>
        <translation>啟用浮動計時器</translation>
    </message>
</context>
<context>
    <name>AmbientLightPage</name>
    <message>
        <source>Ambient Light</source>
        <translation>環境光</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>光線提醒</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>環境光穩定度</translation>
    </message>
    <message>
        <source>Suggestion: Enable L.D. Feature</source>
        <translation>建議：開啟 L.D. 功能</translation>
    </message>
    <message>
        <source>Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.</source>
        <translation>螢幕亮度與色溫隨環境自動調整，帶來舒適的視覺體驗。</translation>
    </message>
    <message>
        <source>Suggestion: Enable Light Reminder</source>
        <translation>建議：開啟光線提醒</translation>
    </message>
    <message>
        <source>Insufficient ambient light can lead to eye strain, discomfort, and visual issues.</source>
        <translation>環境光不足可能導致眼睛疲勞、不適和視力問題。</translation>
    </message>
</context>
<context>
    <name>AppAction</name>
    <message>
        <source>Quit Serelux</source>
        <translation>結束 Serelux</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Serelux and lose your progress?</source>
        <translation>確定要結束 Serelux 嗎？目前進度將會遺失。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>停止計時器</translation>
    </message>
    <message>
        <source>To unlock, please enter the answer:</source>
        <translation>請輸入答案以解鎖：</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>Button that confirms the answer typed into the arithmetic question; nothing is sent</extracomment>
        <translation>確定</translation>
    </message>
    <message>
        <source>The screen will be locked when you stop the timer. Are you sure you want to stop the timer?</source>
        <translation>停止計時器後螢幕將被鎖定。確定要停止嗎？</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button: stop the break timer</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>找不到裝置</translation>
    </message>
    <message>
        <source>Please update your device selection.</source>
        <translation>請重新選擇裝置。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Multiple monitor detected</source>
        <translation>偵測到多台顯示器</translation>
    </message>
    <message>
        <source>Your computer supports working with one monitor only. Please unplug other monitors.</source>
        <translation>您的電腦僅支援一台顯示器，請拔除其他顯示器。</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: look for the monitors again once the others are unplugged</extracomment>
        <translation>重設</translation>
    </message>
    <message>
        <source>Theme Change</source>
        <translation>變更主題</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new theme.</source>
        <translation>重新啟動 Serelux 以套用新主題。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>變更語言</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new language.</source>
        <translation>重新啟動 Serelux 以套用新語言。</translation>
    </message>
    <message>
        <source>Force Break Time Setting</source>
        <translation>強制休息時間設定</translation>
    </message>
    <message>
        <source>Set up a time to give your eyes a rest.</source>
        <translation>設定讓眼睛休息的時間。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Goal Setting</source>
        <translation>目標設定</translation>
    </message>
    <message>
        <source>Daily screen time</source>
        <translation>每日螢幕使用時間</translation>
    </message>
</context>
<context>
    <name>ArithmeticPopup</name>
    <message>
        <source>%1 x %2 = ?</source>
        <translation>%1 x %2 = ?</translation>
    </message>
</context>
<context>
    <name>BlueLightLevelBar</name>
    <message>
        <source>Supported under Low Blue Light mode</source>
        <translation>低藍光模式下可用</translation>
    </message>
    <message>
        <source>Supported under Softblue mode</source>
        <translation>Softblue 模式下可用</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Label of the bar that sets the low-blue-light level</extracomment>
        <translation>低藍光</translation>
    </message>
</context>
<context>
    <name>BlueLightProtectionPage</name>
    <message>
        <source>Blue Light Protection</source>
        <translation>藍光防護</translation>
    </message>
    <message>
        <source>Total amount of time during Blue Light Protection enabled.</source>
        <translation>藍光防護開啟的總時間。</translation>
    </message>
    <message>
        <source>Reducing blue light can help alleviate eye fatigue caused by prolonged screen use and improve comfort. It&apos;s recommended to enable the Low Blue Light feature.</source>
        <translation>減少藍光有助於緩解長時間使用螢幕造成的眼睛疲勞。建議開啟低藍光功能。</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上週</translation>
    </message>
</context>
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>您的眼睛需要適時休息</translation>
    </message>
</context>
<context>
    <name>ColorModeSelectPopup</name>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Button: use the chosen picture mode</extracomment>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>ConsentText</name>
    <message>
        <source>Corvane hopes to bring you the best user experience. Therefore, this software will collect specific data and transfer it to understand </source>
        <translation>Corvane 希望為您帶來最佳的使用體驗。因此，本軟體將收集並傳輸特定資料，以了解：</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <extracomment>Monitor picture mode that protects the eyes</extracomment>
        <translation>護眼模式</translation>
    </message>
    <message>
        <source>Coding</source>
        <extracomment>Monitor picture mode for programming</extracomment>
        <translation>程式設計</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <extracomment>Monitor picture mode for people with colour vision deficiency</extracomment>
        <translation>色弱</translation>
    </message>
    <message>
        <source>ePaper</source>
        <extracomment>Monitor picture mode that looks like electronic paper</extracomment>
        <translation>電子紙</translation>
    </message>
    <message>
        <source>ECO</source>
        <extracomment>Monitor picture mode that saves energy; usually kept in Latin letters</extracomment>
        <translation>節能</translation>
    </message>
    <message>
        <source>FPS</source>
        <extracomment>Monitor picture mode for first-person shooter games; kept as it is</extracomment>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Monitor picture mode for games</extracomment>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Monitor picture mode that filters blue light</extracomment>
        <translation>低藍光</translation>
    </message>
    <message>
        <source>Softblue</source>
        <extracomment>Monitor picture mode of the maker; a name</extracomment>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <extracomment>Monitor picture mode for films</extracomment>
        <translation>電影</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <extracomment>Monitor picture mode for racing games</extracomment>
        <translation>賽車遊戲</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>Monitor picture mode for reading text</extracomment>
        <translation>閱讀</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>Monitor picture mode: the standard settings</extracomment>
        <translation>標準</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Monitor picture mode the user has set up: user-defined, custom</extracomment>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Cinema</source>
        <extracomment>Monitor picture mode for films in a cinema look</extracomment>
        <translation>劇院</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month May: in English one word serves as its full and its short name</extracomment>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>12月</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>Short name of the month January, before a day in a date range</extracomment>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <extracomment>Short name of the month February, before a day in a date range</extracomment>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <extracomment>Short name of the month March, before a day in a date range</extracomment>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <extracomment>Short name of the month April, before a day in a date range</extracomment>
        <translation>4月</translation>
    </message>
    <message>
        <source>Jun</source>
        <extracomment>Short name of the month June, before a day in a date range</extracomment>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <extracomment>Short name of the month July, before a day in a date range</extracomment>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <extracomment>Short name of the month August, before a day in a date range</extracomment>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <extracomment>Short name of the month September, before a day in a date range</extracomment>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Short name of the month October, before a day in a date range</extracomment>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <extracomment>Short name of the month November, before a day in a date range</extracomment>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Short name of the month December, before a day in a date range</extracomment>
        <translation>12月</translation>
    </message>
    <message>
        <source>Su</source>
        <extracomment>Sunday, shortest form, under a bar of a report chart</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Mo</source>
        <extracomment>Monday, shortest form, under a bar of a report chart</extracomment>
        <translation>一</translation>
    </message>
    <message>
        <source>Tu</source>
        <extracomment>Tuesday, shortest form, under a bar of a report chart</extracomment>
        <translation>二</translation>
    </message>
    <message>
        <source>We</source>
        <extracomment>Wednesday, shortest form, under a bar of a report chart</extracomment>
        <translation>三</translation>
    </message>
    <message>
        <source>Th</source>
        <extracomment>Thursday, shortest form, under a bar of a report chart</extracomment>
        <translation>四</translation>
    </message>
    <message>
        <source>Fr</source>
        <extracomment>Friday, shortest form, under a bar of a report chart</extracomment>
        <translation>五</translation>
    </message>
    <message>
        <source>Sa</source>
        <extracomment>Saturday, shortest form, under a bar of a report chart</extracomment>
        <translation>六</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>Afternoon marker after a time of the 12-hour clock</extracomment>
        <translation>下午</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>Morning marker after a time of the 12-hour clock</extracomment>
        <translation>上午</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last month.</source>
        <translation>與上月相比，您的休息達成率有所提高。</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>與上月相比，您的休息達成率有所下降。</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>您的休息達成率與上月持平。</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>與上週相比，您的休息達成率有所提高。</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>與上週相比，您的休息達成率有所下降。</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>您的休息達成率與上週持平。</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>本月光線提醒次數比上月增加。</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>本月光線提醒次數比上月減少。</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>本月環境光穩定度與上月持平。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>本月藍光防護率比上月顯著提高。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>本月藍光防護率比上月顯著下降。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>本月藍光防護率與上月大致持平。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>本週藍光防護率比上週顯著提高。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>本週藍光防護率比上週顯著下降。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>本週藍光防護率與上週大致持平。</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>本月平均螢幕使用時間比上月多。</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>本月平均螢幕使用時間比上月少。</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>本月平均螢幕使用時間與上月持平。</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>本週平均螢幕使用時間比上週多。</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>本週平均螢幕使用時間比上週少。</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>本週平均螢幕使用時間與上週持平。</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>本月距離提醒次數比上月增加。</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>本月距離提醒次數比上月減少。</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>本月螢幕距離穩定度與上月持平。</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <extracomment>Verdict on the past week: often the room was too dark</extracomment>
        <translation>經常過暗</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <extracomment>Verdict on the past week: fine, within the right range</extracomment>
        <translation>適宜</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <extracomment>Verdict on the past week: sometimes the room was too dark</extracomment>
        <translation>有時過暗</translation>
    </message>
    <message>
        <source>Often too close</source>
        <extracomment>Verdict on the past week: often the user sat too close to the screen</extracomment>
        <translation>經常過近</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <extracomment>Verdict on the past week: sometimes the user sat too close to the screen</extracomment>
        <translation>有時過近</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>%1 is today&apos;s date, written by the date format &quot;MMMM dd&quot; of this language</extracomment>
        <translation>今天，%1</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <extracomment>Date format of a day of a month (Qt date format: MMMM the month&apos;s name, d or dd the day), e.g. &quot;d MMMM&quot; or &quot;M月d日&quot;</extracomment>
        <translation>M月d日</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>光線太暗，請開燈。</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>離螢幕太近了，請保持距離。</translation>
    </message>
</context>
<context>
    <name>DeviceSelectPage</name>
    <message>
        <source>All features are supported.</source>
        <translation>支援所有功能。</translation>
    </message>
    <message>
        <source>Some features are not supported on this device.</source>
        <translation>此裝置不支援部分功能。</translation>
    </message>
    <message>
        <source>Your computer&apos;s chipset supports working with one monitor only</source>
        <translation>您電腦的晶片組僅支援一台顯示器</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>DeviceSelectSection</name>
    <message>
        <source>Device</source>
        <extracomment>Tool tip of the button that chooses the monitor</extracomment>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <extracomment>Label of the low-blue-light level shields on the home screen</extracomment>
        <translation>藍光防護</translation>
    </message>
</context>
<context>
    <name>DeviceSupportedSection</name>
    <message>
        <source>No support under HDR Mode</source>
        <translation>HDR 模式下無法使用</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <extracomment>Label over the monitor&apos;s current picture mode</extracomment>
        <translation>色彩模式：</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <extracomment>Switch: remind the user when the room is too dark</extracomment>
        <translation>光線提醒</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <extracomment>Switch: remind the user when sitting too close to the screen</extracomment>
        <translation>距離提醒</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>DeviceUnsupportedSection</name>
    <message>
        <source>Lumidapt</source>
        <translation>Lumidapt</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低藍光</translation>
    </message>
    <message>
        <source>Color weakness mode</source>
        <translation>色弱模式</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>我已閱讀服務條款，並同意 Corvane 為上述目的收集與處理我的資料。</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>不同意</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <source>End-User License Agreement (EULA) Software license terms</source>
        <translation>終端使用者授權合約（EULA）軟體授權條款</translation>
    </message>
    <message>
        <source>I have read and agree to the terms of service</source>
        <translation>我已閱讀並同意服務條款</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>FeatureSuggestion</name>
    <message>
        <source>processing</source>
        <extracomment>Button: the suggested feature has been switched on and is at work</extracomment>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>立即試用</translation>
    </message>
</context>
<context>
    <name>GdprPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>我已閱讀服務條款，並同意 Corvane 為上述目的收集與處理我的資料。</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>不同意</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>同意</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo 報告</translation>
    </message>
</context>
<context>
    <name>GoalSettingPopup</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The daily goal in hours, the number drawn large before the unit, e.g. &quot;8 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpSetting</name>
    <message>
        <source>Update is available.</source>
        <translation>有可用的更新。</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>INSTALL NOW</source>
        <translation>立即安裝</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>未連線到網際網路。請檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Latest check time: </source>
        <translation>上次檢查時間：</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用條款</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Device Language</source>
        <translation>裝置語言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: use the chosen language (the program restarts)</extracomment>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>您的眼睛需要適時休息。</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>請輸入正確答案以解鎖</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
</context>
<context>
    <name>OtaPopup</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Downloading updates now. It may take a few minutes.</source>
        <translation>正在下載更新，可能需要幾分鐘。</translation>
    </message>
    <message>
        <source>Stop downloading</source>
        <translation>停止下載</translation>
    </message>
    <message>
        <source>Software download failed. Do you want to try again?</source>
        <translation>軟體下載失敗。是否重試？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download of the new version?</source>
        <translation>確定要取消下載新版本嗎？</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: go on downloading the update</extracomment>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Dialog title: a warning (not enough disk space for the update), not a reminder</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Insufficient disk space to download update file.</source>
        <translation>磁碟空間不足，無法下載更新檔案。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Upgrade Notification</source>
        <translation>升級通知</translation>
    </message>
    <message>
        <source>Please confirm the upgrade or cancel to continue using the current version.</source>
        <translation>請確認升級，或取消以繼續使用目前版本。</translation>
    </message>
    <message>
        <source>The update will result in the discontinuation of support for the following models.</source>
        <translation>更新後將不再支援以下型號。</translation>
    </message>
    <message>
        <source>Current version: v%1</source>
        <translation>目前版本：v%1</translation>
    </message>
    <message>
        <source>Latest version: v%1</source>
        <translation>最新版本：v%1</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>計時器已暫停。</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>已開啟距離提醒功能</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>已開啟光線提醒功能</translation>
    </message>
    <message>
        <source>Activated %1 function</source>
        <translation>已開啟 %1 功能</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>A count shown after a number in the usage report, e.g. &quot;4 times&quot;</extracomment>
        <translation>
            <numerusform>%n 次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <extracomment>Unit after a number of hours, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>小時</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after a number of minutes, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>分鐘</translation>
    </message>
</context>
<context>
    <name>ScreenChartView</name>
    <message>
        <source>h</source>
        <extracomment>Unit after the hours of a chart axis, e.g. &quot;6h&quot;; one or two letters</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source> hr </source>
        <translation> 小時 </translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分鐘</translation>
    </message>
</context>
<context>
    <name>ScreenDistancePage</name>
    <message>
        <source>Screen Distance</source>
        <translation>螢幕距離</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>距離提醒</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>螢幕距離穩定度</translation>
    </message>
    <message>
        <source>Suggestion: Enable Distance Reminder</source>
        <translation>建議：開啟距離提醒</translation>
    </message>
    <message>
        <source>Being too close to the screen can increase the burden on your eyes, leading to visual fatigue and discomfort.</source>
        <translation>離螢幕太近會加重眼睛負擔，導致視覺疲勞和不適。</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <extracomment>Button: set the daily screen-time goal</extracomment>
        <translation>目標設定</translation>
    </message>
    <message>
        <source>Avg</source>
        <extracomment>Chart legend: the average line; short</extracomment>
        <translation>平均</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Chart legend: the screen-time goal line; short</extracomment>
        <translation>目標</translation>
    </message>
</context>
<context>
    <name>ScreenTimePage</name>
    <message>
        <source>Screen Time</source>
        <translation>螢幕使用時間</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上週</translation>
    </message>
</context>
<context>
    <name>SensorReportPage</name>
    <message>
        <source>In the past seven days</source>
        <translation>過去七天</translation>
    </message>
</context>
<context>
    <name>SereloReportPage</name>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo 報告</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>螢幕使用時間</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>藍光防護</translation>
    </message>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>休息達成率</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>環境光穩定度</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>螢幕距離穩定度</translation>
    </message>
</context>
<context>
    <name>SereloSystemTrayIcon</name>
    <message>
        <source>Serelux timer is running</source>
        <translation>Serelux 計時器正在執行</translation>
    </message>
    <message>
        <source>Countdown time</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>啟動計時器</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>暫停計時器</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>繼續計時器</translation>
    </message>
    <message>
        <source>Cancel timer</source>
        <translation>取消計時器</translation>
    </message>
    <message>
        <source>Open Serelux</source>
        <translation>開啟 Serelux</translation>
    </message>
    <message>
        <source>Exit Serelux</source>
        <translation>結束 Serelux</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <extracomment>Shown while the final seconds before the break count down: the last, final countdown (not the previous one)</extracomment>
        <translation>最後倒數</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>螢幕已鎖定。</translation>
    </message>
    <message>
        <source>Break Time</source>
        <extracomment>Shown over the time left of a break</extracomment>
        <translation>休息時間</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>Reminder</source>
        <extracomment>Name of the sound played with a break reminder</extracomment>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>Name of the sound played while the last seconds before a break count down</extracomment>
        <translation>倒數計時</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>提示音</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <extracomment>Button: switch the suggested feature on now</extracomment>
        <translation>立即試用</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>Tobble</source>
        <translation>Tobble</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>Tobble</source>
        <translation>Tobble</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
</context>
<context>
    <name>TimeCounterSection</name>
    <message>
        <source>Timer</source>
        <extracomment>Title of the break timer on the home screen</extracomment>
        <translation>計時器</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Tool tip of the button that stops the break timer</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool tip: pause the running break timer</extracomment>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Tool tip: go on with the paused break timer</extracomment>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Tool tip: start the break timer</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Break time</source>
        <extracomment>Tool tip of the button that sets how long a break lasts</extracomment>
        <translation>休息時間</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Tool tip of the button that chooses how the timer ends: lock, break or reminder</extracomment>
        <translation>模式</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <extracomment>Timer mode: the screen locks when the countdown ends</extracomment>
        <translation>鎖定螢幕</translation>
    </message>
    <message>
        <source>Force Break</source>
        <extracomment>Timer mode: a break the user has to take, shown full screen</extracomment>
        <translation>強制休息</translation>
    </message>
    <message>
        <source>Break Reminder</source>
        <extracomment>Timer mode: a reminder to take a break</extracomment>
        <translation>休息提醒</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Tool tip of the button that chooses how often the timer starts again</extracomment>
        <translation>重複</translation>
    </message>
    <message>
        <source>Repeat OFF</source>
        <extracomment>The timer does not start again</extracomment>
        <translation>不重複</translation>
    </message>
    <message>
        <source>Repeat Once</source>
        <translation>重複一次</translation>
    </message>
    <message>
        <source>Repeat Twice</source>
        <translation>重複兩次</translation>
    </message>
    <message>
        <source>Continuously</source>
        <extracomment>The timer starts again after every break, without end</extracomment>
        <translation>持續</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Corvane Serelux</source>
        <translation>Corvane Serelux</translation>
    </message>
</context>
<context>
    <name>UploadLogPopup</name>
    <message>
        <source>No network connection</source>
        <translation>無網路連線</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>未連線到網際網路。請檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>日誌 ID</translation>
    </message>
    <message>
        <source>Please copy the log ID and send it to Corvane Customer Service. We are glad to help you.</source>
        <translation>請複製日誌 ID 並傳送給 Corvane 客戶服務，我們很樂意為您提供協助。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
</context>
</TS>
