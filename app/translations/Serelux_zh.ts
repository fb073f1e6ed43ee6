<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AchievementBreaksPage</name>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>休息达成率</translation>
    </message>
    <message>
        <source>Number of breaks taken</source>
        <translation>休息次数</translation>
    </message>
    <message>
        <source>One-Minute Breaks Every Hour: Serelo Achievement Badges.</source>
        <translation>每小时休息一分钟：Serelo 成就徽章</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>Hours with a break of the hours in use, the numbers drawn large before the unit, e.g. &quot;3 / 5 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedSetting</name>
    <message>
        <source>Automatically start Serelux</source>
        <translation>自动启动 Serelux</translation>
    </message>
    <message>
        <source>Keep Serelux running after closing the window</source>
        <translation>关闭窗口后保持 Serelux 运行</translation>
    </message>
    <message>
        <source>Minimize Serelux when Timer turned ON</source>
        <translation>计时器开启时最小化 Serelux</translation>
    </message>
    <message>
        <source>Enable Floating Timer</source>
        <translation>启用悬浮计时器</translation>
    </message>
</context>
<context>
    <name>AmbientLightPage</name>
    <message>
        <source>Ambient Light</source>
        <translation>环境光</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>光线提醒</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>环境光稳定度</translation>
    </message>
    <message>
        <source>Suggestion: Enable L.D. Feature</source>
        <translation>建议：开启 L.D. 功能</translation>
    </message>
    <message>
        <source>Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.</source>
        <translation>屏幕亮度和色温随环境自动调节，带来舒适的视觉体验。</translation>
    </message>
    <message>
        <source>Suggestion: Enable Light Reminder</source>
        <translation>建议：开启光线提醒</translation>
    </message>
    <message>
        <source>Insufficient ambient light can lead to eye strain, discomfort, and visual issues.</source>
        <translation>环境光不足可能导致眼睛疲劳、不适和视力问题。</translation>
    </message>
</context>
<context>
    <name>AppAction</name>
    <message>
        <source>Quit Serelux</source>
        <translation>退出 Serelux</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Serelux and lose your progress?</source>
        <translation>确定要退出 Serelux 吗？当前进度将会丢失。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>停止计时器</translation>
    </message>
    <message>
        <source>To unlock, please enter the answer:</source>
        <translation>请输入答案以解锁：</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>Button that confirms the answer typed into the arithmetic question; nothing is sent</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>The screen will be locked when you stop the timer. Are you sure you want to stop the timer?</source>
        <translation>停止计时器后屏幕将被锁定。确定要停止吗？</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button: stop the break timer</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>未找到设备</translation>
    </message>
    <message>
        <source>Please update your device selection.</source>
        <translation>请重新选择设备。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Multiple monitor detected</source>
        <translation>检测到多台显示器</translation>
    </message>
    <message>
        <source>Your computer supports working with one monitor only. Please unplug other monitors.</source>
        <translation>您的电脑仅支持一台显示器，请拔下其他显示器。</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: look for the monitors again once the others are unplugged</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Theme Change</source>
        <translation>更改主题</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new theme.</source>
        <translation>重启 Serelux 以应用新主题。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>更改语言</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new language.</source>
        <translation>重启 Serelux 以应用新语言。</translation>
    </message>
    <message>
        <source>Force Break Time Setting</source>
        <translation>强制休息时间设置</translation>
    </message>
    <message>
        <source>Set up a time to give your eyes a rest.</source>
        <translation>设置让眼睛休息的时间。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Goal Setting</source>
        <translation>目标设置</translation>
    </message>
    <message>
        <source>Daily screen time</source>
        <translation>每日屏幕使用时间</translation>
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
        <translation>低蓝光模式下可用</translation>
    </message>
    <message>
        <source>Supported under Softblue mode</source>
        <translation>Softblue 模式下可用</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Label of the bar that sets the low-blue-light level</extracomment>
        <translation>低蓝光</translation>
    </message>
</context>
<context>
    <name>BlueLightProtectionPage</name>
    <message>
        <source>Blue Light Protection</source>
        <translation>蓝光防护</translation>
    </message>
    <message>
        <source>Total amount of time during Blue Light Protection enabled.</source>
        <translation>蓝光防护开启的总时长。</translation>
    </message>
    <message>
        <source>Reducing blue light can help alleviate eye fatigue caused by prolonged screen use and improve comfort. It&apos;s recommended to enable the Low Blue Light feature.</source>
        <translation>减少蓝光有助于缓解长时间使用屏幕带来的眼睛疲劳。建议开启低蓝光功能。</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
</context>
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>您的眼睛需要适时休息</translation>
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
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>ConsentText</name>
    <message>
        <source>Corvane hopes to bring you the best user experience. Therefore, this software will collect specific data and transfer it to understand </source>
        <translation>Corvane 希望为您带来最佳的使用体验。因此，本软件将收集并传输特定数据，以了解：</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <extracomment>Monitor picture mode that protects the eyes</extracomment>
        <translation>护眼模式</translation>
    </message>
    <message>
        <source>Coding</source>
        <extracomment>Monitor picture mode for programming</extracomment>
        <translation>编程</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <extracomment>Monitor picture mode for people with colour vision deficiency</extracomment>
        <translation>色弱</translation>
    </message>
    <message>
        <source>ePaper</source>
        <extracomment>Monitor picture mode that looks like electronic paper</extracomment>
        <translation>电子纸</translation>
    </message>
    <message>
        <source>ECO</source>
        <extracomment>Monitor picture mode that saves energy; usually kept in Latin letters</extracomment>
        <translation>节能</translation>
    </message>
    <message>
        <source>FPS</source>
        <extracomment>Monitor picture mode for first-person shooter games; kept as it is</extracomment>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Monitor picture mode for games</extracomment>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Monitor picture mode that filters blue light</extracomment>
        <translation>低蓝光</translation>
    </message>
    <message>
        <source>Softblue</source>
        <extracomment>Monitor picture mode of the maker; a name</extracomment>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <extracomment>Monitor picture mode for films</extracomment>
        <translation>电影</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <extracomment>Monitor picture mode for racing games</extracomment>
        <translation>赛车游戏</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>Monitor picture mode for reading text</extracomment>
        <translation>阅读</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>Monitor picture mode: the standard settings</extracomment>
        <translation>标准</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Monitor picture mode the user has set up: user-defined, custom</extracomment>
        <translation>用户</translation>
    </message>
    <message>
        <source>Cinema</source>
        <extracomment>Monitor picture mode for films in a cinema look</extracomment>
        <translation>影院</translation>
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
        <translation>与上月相比，您的休息达成率有所提高。</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>与上月相比，您的休息达成率有所下降。</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>您的休息达成率与上月持平。</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>与上周相比，您的休息达成率有所提高。</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>与上周相比，您的休息达成率有所下降。</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>您的休息达成率与上周持平。</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>本月光线提醒次数比上月增加。</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>本月光线提醒次数比上月减少。</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>本月环境光稳定度与上月持平。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>本月蓝光防护率比上月显著提高。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>本月蓝光防护率比上月显著下降。</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>本月蓝光防护率与上月基本持平。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>本周蓝光防护率比上周显著提高。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>本周蓝光防护率比上周显著下降。</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>本周蓝光防护率与上周基本持平。</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>本月平均屏幕使用时间比上月多。</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>本月平均屏幕使用时间比上月少。</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>本月平均屏幕使用时间与上月持平。</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>本周平均屏幕使用时间比上周多。</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>本周平均屏幕使用时间比上周少。</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>本周平均屏幕使用时间与上周持平。</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>本月距离提醒次数比上月增加。</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>本月距离提醒次数比上月减少。</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>本月屏幕距离稳定度与上月持平。</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <extracomment>Verdict on the past week: often the room was too dark</extracomment>
        <translation>经常过暗</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <extracomment>Verdict on the past week: fine, within the right range</extracomment>
        <translation>适宜</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <extracomment>Verdict on the past week: sometimes the room was too dark</extracomment>
        <translation>有时过暗</translation>
    </message>
    <message>
        <source>Often too close</source>
        <extracomment>Verdict on the past week: often the user sat too close to the screen</extracomment>
        <translation>经常过近</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <extracomment>Verdict on the past week: sometimes the user sat too close to the screen</extracomment>
        <translation>有时过近</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支持</translation>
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
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>光线太暗，请开灯。</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>离屏幕太近了，请保持距离。</translation>
    </message>
</context>
<context>
    <name>DeviceSelectPage</name>
    <message>
        <source>All features are supported.</source>
        <translation>支持所有功能。</translation>
    </message>
    <message>
        <source>Some features are not supported on this device.</source>
        <translation>此设备不支持部分功能。</translation>
    </message>
    <message>
        <source>Your computer&apos;s chipset supports working with one monitor only</source>
        <translation>您电脑的芯片组仅支持一台显示器</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>DeviceSelectSection</name>
    <message>
        <source>Device</source>
        <extracomment>Tool tip of the button that chooses the monitor</extracomment>
        <translation>设备</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <extracomment>Label of the low-blue-light level shields on the home screen</extracomment>
        <translation>蓝光防护</translation>
    </message>
</context>
<context>
    <name>DeviceSupportedSection</name>
    <message>
        <source>No support under HDR Mode</source>
        <translation>HDR 模式下不可用</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <extracomment>Label over the monitor&apos;s current picture mode</extracomment>
        <translation>色彩模式：</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <extracomment>Switch: remind the user when the room is too dark</extracomment>
        <translation>光线提醒</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <extracomment>Switch: remind the user when sitting too close to the screen</extracomment>
        <translation>距离提醒</translation>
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
        <translation>低蓝光</translation>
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
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>我已阅读服务条款，并同意 Corvane 为上述目的收集和处理我的数据。</translation>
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
        <translation>最终用户许可协议（EULA）软件许可条款</translation>
    </message>
    <message>
        <source>I have read and agree to the terms of service</source>
        <translation>我已阅读并同意服务条款</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>处理中</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>立即试用</translation>
    </message>
</context>
<context>
    <name>GdprPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>我已阅读服务条款，并同意 Corvane 为上述目的收集和处理我的数据。</translation>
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
        <translation>主题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo 报告</translation>
    </message>
</context>
<context>
    <name>GoalSettingPopup</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The daily goal in hours, the number drawn large before the unit, e.g. &quot;8 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpSetting</name>
    <message>
        <source>Update is available.</source>
        <translation>有可用更新。</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>INSTALL NOW</source>
        <translation>立即安装</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>未连接到互联网。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Latest check time: </source>
        <translation>上次检查时间：</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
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
        <translation>设备语言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: use the chosen language (the program restarts)</extracomment>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>您的眼睛需要适时休息。</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>请输入正确答案以解锁</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>OtaPopup</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Downloading updates now. It may take a few minutes.</source>
        <translation>正在下载更新，可能需要几分钟。</translation>
    </message>
    <message>
        <source>Stop downloading</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Software download failed. Do you want to try again?</source>
        <translation>软件下载失败。是否重试？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download of the new version?</source>
        <translation>确定要取消下载新版本吗？</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: go on downloading the update</extracomment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Dialog title: a warning (not enough disk space for the update), not a reminder</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Insufficient disk space to download update file.</source>
        <translation>磁盘空间不足，无法下载更新文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Upgrade Notification</source>
        <translation>升级通知</translation>
    </message>
    <message>
        <source>Please confirm the upgrade or cancel to continue using the current version.</source>
        <translation>请确认升级，或取消以继续使用当前版本。</translation>
    </message>
    <message>
        <source>The update will result in the discontinuation of support for the following models.</source>
        <translation>更新后将不再支持以下型号。</translation>
    </message>
    <message>
        <source>Current version: v%1</source>
        <translation>当前版本：v%1</translation>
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
        <translation>计时器已暂停。</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>已开启距离提醒功能</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>已开启光线提醒功能</translation>
    </message>
    <message>
        <source>Activated %1 function</source>
        <translation>已开启 %1 功能</translation>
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
        <translation>小时</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after a number of minutes, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>分钟</translation>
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
        <translation> 小时 </translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
</context>
<context>
    <name>ScreenDistancePage</name>
    <message>
        <source>Screen Distance</source>
        <translation>屏幕距离</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>距离提醒</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>屏幕距离稳定度</translation>
    </message>
    <message>
        <source>Suggestion: Enable Distance Reminder</source>
        <translation>建议：开启距离提醒</translation>
    </message>
    <message>
        <source>Being too close to the screen can increase the burden on your eyes, leading to visual fatigue and discomfort.</source>
        <translation>离屏幕太近会加重眼睛负担，导致视觉疲劳和不适。</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <extracomment>Button: set the daily screen-time goal</extracomment>
        <translation>目标设置</translation>
    </message>
    <message>
        <source>Avg</source>
        <extracomment>Chart legend: the average line; short</extracomment>
        <translation>平均</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Chart legend: the screen-time goal line; short</extracomment>
        <translation>目标</translation>
    </message>
</context>
<context>
    <name>ScreenTimePage</name>
    <message>
        <source>Screen Time</source>
        <translation>屏幕使用时间</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
</context>
<context>
    <name>SensorReportPage</name>
    <message>
        <source>In the past seven days</source>
        <translation>过去七天</translation>
    </message>
</context>
<context>
    <name>SereloReportPage</name>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo 报告</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>屏幕使用时间</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>蓝光防护</translation>
    </message>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>休息达成率</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>环境光稳定度</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>屏幕距离稳定度</translation>
    </message>
</context>
<context>
    <name>SereloSystemTrayIcon</name>
    <message>
        <source>Serelux timer is running</source>
        <translation>Serelux 计时器正在运行</translation>
    </message>
    <message>
        <source>Countdown time</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>启动计时器</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>暂停计时器</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>继续计时</translation>
    </message>
    <message>
        <source>Cancel timer</source>
        <translation>取消计时器</translation>
    </message>
    <message>
        <source>Open Serelux</source>
        <translation>打开 Serelux</translation>
    </message>
    <message>
        <source>Exit Serelux</source>
        <translation>退出 Serelux</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <extracomment>Shown while the final seconds before the break count down: the last, final countdown (not the previous one)</extracomment>
        <translation>最后倒计时</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>屏幕已锁定。</translation>
    </message>
    <message>
        <source>Break Time</source>
        <extracomment>Shown over the time left of a break</extracomment>
        <translation>休息时间</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>倒计时</translation>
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
        <translation>立即试用</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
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
        <translation>主题</translation>
    </message>
</context>
<context>
    <name>TimeCounterSection</name>
    <message>
        <source>Timer</source>
        <extracomment>Title of the break timer on the home screen</extracomment>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Tool tip of the button that stops the break timer</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool tip: pause the running break timer</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Tool tip: go on with the paused break timer</extracomment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Tool tip: start the break timer</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Break time</source>
        <extracomment>Tool tip of the button that sets how long a break lasts</extracomment>
        <translation>休息时间</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Tool tip of the button that chooses how the timer ends: lock, break or reminder</extracomment>
        <translation>模式</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <extracomment>Timer mode: the screen locks when the countdown ends</extracomment>
        <translation>锁屏</translation>
    </message>
    <message>
        <source>Force Break</source>
        <extracomment>Timer mode: a break the user has to take, shown full screen</extracomment>
        <translation>强制休息</translation>
    </message>
    <message>
        <source>Break Reminder</source>
        <extracomment>Timer mode: a reminder to take a break</extracomment>
        <translation>休息提醒</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Tool tip of the button that chooses how often the timer starts again</extracomment>
        <translation>重复</translation>
    </message>
    <message>
        <source>Repeat OFF</source>
        <extracomment>The timer does not start again</extracomment>
        <translation>不重复</translation>
    </message>
    <message>
        <source>Repeat Once</source>
        <translation>重复一次</translation>
    </message>
    <message>
        <source>Repeat Twice</source>
        <translation>重复两次</translation>
    </message>
    <message>
        <source>Continuously</source>
        <extracomment>The timer starts again after every break, without end</extracomment>
        <translation>持续</translation>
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
        <translation>无网络连接</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>未连接到互联网。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>日志 ID</translation>
    </message>
    <message>
        <source>Please copy the log ID and send it to Corvane Customer Service. We are glad to help you.</source>
        <translation>请复制日志 ID 并发送给 Corvane 客户服务，我们很乐意为您提供帮助。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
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
        <translation>欢迎</translation>
    </message>
</context>
</TS>
