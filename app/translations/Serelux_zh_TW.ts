<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>您的眼睛需要適時休息</translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <translation>護眼模式</translation>
    </message>
    <message>
        <source>Coding</source>
        <translation>程式設計</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <translation>色弱</translation>
    </message>
    <message>
        <source>ePaper</source>
        <translation>電子紙</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>節能</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>遊戲</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <translation>低藍光</translation>
    </message>
    <message>
        <source>Softblue</source>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>電影</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <translation>賽車遊戲</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>閱讀</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Cinema</source>
        <translation>劇院</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>二</translation>
    </message>
    <message>
        <source>We</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>六</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>下午</translation>
    </message>
    <message>
        <source>AM</source>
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
        <translation>經常過暗</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <translation>適宜</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <translation>有時過暗</translation>
    </message>
    <message>
        <source>Often too close</source>
        <translation>經常過近</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <translation>有時過近</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Today, %1 %2</source>
        <extracomment>%1 is the month&apos;s full name, %2 the day of the month</extracomment>
        <translation>今天，%1%2日</translation>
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
        <translation>提交</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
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
        <source>Activated</source>
        <translation>已開啟</translation>
    </message>
    <message>
        <source>function</source>
        <translation>功能</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message>
        <source>times</source>
        <translation>次</translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
</context>
<context>
    <name>ScreenChartView</name>
    <message>
        <source>h</source>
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
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <translation>目標設定</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目標</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <translation>上次倒數</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>螢幕已鎖定。</translation>
    </message>
    <message>
        <source>Break Time</source>
        <translation>休息時間</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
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
    <name>TitleBar</name>
    <message>
        <source>Corvane Serelux</source>
        <translation>Corvane Serelux</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Monitors</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>supported</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Brightness of %1</source>
        <translation>%1 的亮度</translation>
    </message>
    <message>
        <source>No monitor selected</source>
        <translation>未選擇顯示器</translation>
    </message>
</context>
</TS>
