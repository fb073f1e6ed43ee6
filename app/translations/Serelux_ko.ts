<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AchievementBreaksPage</name>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>휴식 달성률</translation>
    </message>
    <message>
        <source>Number of breaks taken</source>
        <translation>휴식 횟수</translation>
    </message>
    <message>
        <source>One-Minute Breaks Every Hour: Serelo Achievement Badges.</source>
        <translation>매시간 1분 휴식: Serelo 달성 배지</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>지난주</translation>
    </message>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>Hours with a break of the hours in use, the numbers drawn large before the unit, e.g. &quot;3 / 5 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AdvancedSetting</name>
    <message>
        <source>Automatically start Serelux</source>
        <translation>Serelux 자동 시작</translation>
    </message>
    <message>
        <source>Keep Serelux running after closing the window</source>
        <translation>창을 닫은 후에도 Serelux 실행 유지</translation>
    </message>
    <message>
        <source>Minimize Serelux when Timer turned ON</source>
        <translation>타이머 시작 시 Serelux 최소화</translation>
    </message>
    <message>
        <source>Enable Floating Timer</source>
        <translation>플로팅 타이머 사용</translation>
    </message>
</context>
<context>
    <name>AmbientLightPage</name>
    <message>
        <source>Ambient Light</source>
        <translation>주변광</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <translation>조도 알림</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>주변광 안정도</translation>
    </message>
    <message>
        <source>Suggestion: Enable L.D. Feature</source>
        <translation>제안: L.D. 기능 켜기</translation>
    </message>
    <message>
        <source>Enjoy optimal visual comfort with automatic adjustment for screen brightness and color temperature that adapt to changing environments.</source>
        <translation>화면 밝기와 색온도가 주변 환경에 맞게 자동으로 조절되어 눈이 편안합니다.</translation>
    </message>
    <message>
        <source>Suggestion: Enable Light Reminder</source>
        <translation>제안: 조도 알림 켜기</translation>
    </message>
    <message>
        <source>Insufficient ambient light can lead to eye strain, discomfort, and visual issues.</source>
        <translation>주변이 너무 어두우면 눈의 피로와 불편함, 시력 문제가 생길 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AppAction</name>
    <message>
        <source>Quit Serelux</source>
        <translation>Serelux 종료</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Serelux and lose your progress?</source>
        <translation>Serelux를 종료하시겠습니까? 진행 상황이 사라집니다.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stop Timer</source>
        <translation>타이머 정지</translation>
    </message>
    <message>
        <source>To unlock, please enter the answer:</source>
        <translation>잠금을 해제하려면 답을 입력하세요:</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>Button that confirms the answer typed into the arithmetic question; nothing is sent</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>The screen will be locked when you stop the timer. Are you sure you want to stop the timer?</source>
        <translation>타이머를 정지하면 화면이 잠깁니다. 정지하시겠습니까?</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button: stop the break timer</extracomment>
        <translation>정지</translation>
    </message>
    <message>
        <source>Device not found</source>
        <translation>장치를 찾을 수 없음</translation>
    </message>
    <message>
        <source>Please update your device selection.</source>
        <translation>장치를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Multiple monitor detected</source>
        <translation>여러 모니터 감지됨</translation>
    </message>
    <message>
        <source>Your computer supports working with one monitor only. Please unplug other monitors.</source>
        <translation>이 컴퓨터는 모니터 1대만 지원합니다. 다른 모니터를 분리하세요.</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button: look for the monitors again once the others are unplugged</extracomment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Theme Change</source>
        <translation>테마 변경</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new theme.</source>
        <translation>새 테마를 적용하려면 Serelux를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Language Change</source>
        <translation>언어 변경</translation>
    </message>
    <message>
        <source>Restart Serelux to apply the new language.</source>
        <translation>새 언어를 적용하려면 Serelux를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Force Break Time Setting</source>
        <translation>강제 휴식 시간 설정</translation>
    </message>
    <message>
        <source>Set up a time to give your eyes a rest.</source>
        <translation>눈을 쉬게 할 시간을 설정하세요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Goal Setting</source>
        <translation>목표 설정</translation>
    </message>
    <message>
        <source>Daily screen time</source>
        <translation>일일 화면 사용 시간</translation>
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
        <translation>블루라이트 감소 모드에서 지원</translation>
    </message>
    <message>
        <source>Supported under Softblue mode</source>
        <translation>Softblue 모드에서 지원</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Label of the bar that sets the low-blue-light level</extracomment>
        <translation>블루라이트 감소</translation>
    </message>
</context>
<context>
    <name>BlueLightProtectionPage</name>
    <message>
        <source>Blue Light Protection</source>
        <translation>블루라이트 보호</translation>
    </message>
    <message>
        <source>Total amount of time during Blue Light Protection enabled.</source>
        <translation>블루라이트 보호를 켠 총 시간입니다.</translation>
    </message>
    <message>
        <source>Reducing blue light can help alleviate eye fatigue caused by prolonged screen use and improve comfort. It&apos;s recommended to enable the Low Blue Light feature.</source>
        <translation>블루라이트를 줄이면 오랜 화면 사용으로 인한 눈의 피로를 덜 수 있습니다. 블루라이트 감소 기능을 켜는 것을 권장합니다.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>지난주</translation>
    </message>
</context>
<context>
    <name>BreakReminderView</name>
    <message>
        <source>Your eyes deserve a well-timed rest</source>
        <translation>눈에도 제때 휴식이 필요해요</translation>
    </message>
</context>
<context>
    <name>ColorModeSelectPopup</name>
    <message>
        <source>Color mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>Button: use the chosen picture mode</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ConsentText</name>
    <message>
        <source>Corvane hopes to bring you the best user experience. Therefore, this software will collect specific data and transfer it to understand </source>
        <translation>Corvane은 최상의 사용자 경험을 제공하기 위해 이 소프트웨어를 통해 특정 데이터를 수집하고 전송하여 다음을 파악합니다: </translation>
    </message>
</context>
<context>
    <name>Context</name>
    <message>
        <source>Care Mode</source>
        <extracomment>Monitor picture mode that protects the eyes</extracomment>
        <translation>케어 모드</translation>
    </message>
    <message>
        <source>Coding</source>
        <extracomment>Monitor picture mode for programming</extracomment>
        <translation>코딩</translation>
    </message>
    <message>
        <source>Color Weakness</source>
        <extracomment>Monitor picture mode for people with colour vision deficiency</extracomment>
        <translation>색약</translation>
    </message>
    <message>
        <source>ePaper</source>
        <extracomment>Monitor picture mode that looks like electronic paper</extracomment>
        <translation>전자 종이</translation>
    </message>
    <message>
        <source>ECO</source>
        <extracomment>Monitor picture mode that saves energy; usually kept in Latin letters</extracomment>
        <translation>에코</translation>
    </message>
    <message>
        <source>FPS</source>
        <extracomment>Monitor picture mode for first-person shooter games; kept as it is</extracomment>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Monitor picture mode for games</extracomment>
        <translation>게임</translation>
    </message>
    <message>
        <source>Low Blue Light</source>
        <extracomment>Monitor picture mode that filters blue light</extracomment>
        <translation>블루라이트 감소</translation>
    </message>
    <message>
        <source>Softblue</source>
        <extracomment>Monitor picture mode of the maker; a name</extracomment>
        <translation>Softblue</translation>
    </message>
    <message>
        <source>Movie</source>
        <extracomment>Monitor picture mode for films</extracomment>
        <translation>영화</translation>
    </message>
    <message>
        <source>Racing Game</source>
        <extracomment>Monitor picture mode for racing games</extracomment>
        <translation>레이싱 게임</translation>
    </message>
    <message>
        <source>Reading</source>
        <extracomment>Monitor picture mode for reading text</extracomment>
        <translation>읽기</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>Monitor picture mode: the standard settings</extracomment>
        <translation>표준</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Monitor picture mode the user has set up: user-defined, custom</extracomment>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Cinema</source>
        <extracomment>Monitor picture mode for films in a cinema look</extracomment>
        <translation>시네마</translation>
    </message>
    <message>
        <source>January</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <extracomment>The month May: in English one word serves as its full and its short name</extracomment>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <extracomment>Month name, standalone, as a report period&apos;s heading</extracomment>
        <translation>12월</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>Short name of the month January, before a day in a date range</extracomment>
        <translation>1월</translation>
    </message>
    <message>
        <source>Feb</source>
        <extracomment>Short name of the month February, before a day in a date range</extracomment>
        <translation>2월</translation>
    </message>
    <message>
        <source>Mar</source>
        <extracomment>Short name of the month March, before a day in a date range</extracomment>
        <translation>3월</translation>
    </message>
    <message>
        <source>Apr</source>
        <extracomment>Short name of the month April, before a day in a date range</extracomment>
        <translation>4월</translation>
    </message>
    <message>
        <source>Jun</source>
        <extracomment>Short name of the month June, before a day in a date range</extracomment>
        <translation>6월</translation>
    </message>
    <message>
        <source>Jul</source>
        <extracomment>Short name of the month July, before a day in a date range</extracomment>
        <translation>7월</translation>
    </message>
    <message>
        <source>Aug</source>
        <extracomment>Short name of the month August, before a day in a date range</extracomment>
        <translation>8월</translation>
    </message>
    <message>
        <source>Sep</source>
        <extracomment>Short name of the month September, before a day in a date range</extracomment>
        <translation>9월</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Short name of the month October, before a day in a date range</extracomment>
        <translation>10월</translation>
    </message>
    <message>
        <source>Nov</source>
        <extracomment>Short name of the month November, before a day in a date range</extracomment>
        <translation>11월</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Short name of the month December, before a day in a date range</extracomment>
        <translation>12월</translation>
    </message>
    <message>
        <source>Su</source>
        <extracomment>Sunday, shortest form, under a bar of a report chart</extracomment>
        <translation>일</translation>
    </message>
    <message>
        <source>Mo</source>
        <extracomment>Monday, shortest form, under a bar of a report chart</extracomment>
        <translation>월</translation>
    </message>
    <message>
        <source>Tu</source>
        <extracomment>Tuesday, shortest form, under a bar of a report chart</extracomment>
        <translation>화</translation>
    </message>
    <message>
        <source>We</source>
        <extracomment>Wednesday, shortest form, under a bar of a report chart</extracomment>
        <translation>수</translation>
    </message>
    <message>
        <source>Th</source>
        <extracomment>Thursday, shortest form, under a bar of a report chart</extracomment>
        <translation>목</translation>
    </message>
    <message>
        <source>Fr</source>
        <extracomment>Friday, shortest form, under a bar of a report chart</extracomment>
        <translation>금</translation>
    </message>
    <message>
        <source>Sa</source>
        <extracomment>Saturday, shortest form, under a bar of a report chart</extracomment>
        <translation>토</translation>
    </message>
    <message>
        <source>PM</source>
        <extracomment>Afternoon marker after a time of the 12-hour clock</extracomment>
        <translation>오후</translation>
    </message>
    <message>
        <source>AM</source>
        <extracomment>Morning marker after a time of the 12-hour clock</extracomment>
        <translation>오전</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last month.</source>
        <translation>휴식 달성률이 지난달보다 높아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last month.</source>
        <translation>휴식 달성률이 지난달보다 낮아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last month.</source>
        <translation>휴식 달성률이 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>Your break rate has increased compared to last week.</source>
        <translation>휴식 달성률이 지난주보다 높아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate has decreased compared to last week.</source>
        <translation>휴식 달성률이 지난주보다 낮아졌습니다.</translation>
    </message>
    <message>
        <source>Your break rate remains the same compared to last week.</source>
        <translation>휴식 달성률이 지난주와 같습니다.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has increased compared to last month.</source>
        <translation>이번 달 조도 알림 횟수가 지난달보다 늘었습니다.</translation>
    </message>
    <message>
        <source>The number of light reminders this month has decreased compared to last month.</source>
        <translation>이번 달 조도 알림 횟수가 지난달보다 줄었습니다.</translation>
    </message>
    <message>
        <source>The stability of ambient light for this month remains the same compared to last month.</source>
        <translation>이번 달 주변광 안정도는 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has increased significantly compared to last month.</source>
        <translation>이번 달 블루라이트 보호율이 지난달보다 크게 높아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month has decreased significantly compared to last month.</source>
        <translation>이번 달 블루라이트 보호율이 지난달보다 크게 낮아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this month is nearly the same as last month.</source>
        <translation>이번 달 블루라이트 보호율은 지난달과 거의 같습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has increased significantly compared to last week.</source>
        <translation>이번 주 블루라이트 보호율이 지난주보다 크게 높아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week has decreased significantly compared to last week.</source>
        <translation>이번 주 블루라이트 보호율이 지난주보다 크게 낮아졌습니다.</translation>
    </message>
    <message>
        <source>The blue light protection rate this week is nearly the same as last week.</source>
        <translation>이번 주 블루라이트 보호율은 지난주와 거의 같습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this month than you did last month.</source>
        <translation>이번 달 평균 화면 사용 시간이 지난달보다 깁니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this month than you did last month.</source>
        <translation>이번 달 평균 화면 사용 시간이 지난달보다 짧습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this month than you did last month.</source>
        <translation>이번 달 평균 화면 사용 시간은 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging more screen time this week than you did last week.</source>
        <translation>이번 주 평균 화면 사용 시간이 지난주보다 깁니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging less screen time this week than you did last week.</source>
        <translation>이번 주 평균 화면 사용 시간이 지난주보다 짧습니다.</translation>
    </message>
    <message>
        <source>You&apos;re averaging the same screen time this week than you did last week.</source>
        <translation>이번 주 평균 화면 사용 시간은 지난주와 같습니다.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has increased compared to last month.</source>
        <translation>이번 달 거리 알림 횟수가 지난달보다 늘었습니다.</translation>
    </message>
    <message>
        <source>The number of distance reminders this month has decreased compared to last month.</source>
        <translation>이번 달 거리 알림 횟수가 지난달보다 줄었습니다.</translation>
    </message>
    <message>
        <source>The stability of screen distance for this month remains the same compared to last month.</source>
        <translation>이번 달 화면 거리 안정도는 지난달과 같습니다.</translation>
    </message>
    <message>
        <source>Often too dim</source>
        <extracomment>Verdict on the past week: often the room was too dark</extracomment>
        <translation>자주 너무 어두움</translation>
    </message>
    <message>
        <source>Appropriate</source>
        <extracomment>Verdict on the past week: fine, within the right range</extracomment>
        <translation>적절함</translation>
    </message>
    <message>
        <source>Sometimes too dim</source>
        <extracomment>Verdict on the past week: sometimes the room was too dark</extracomment>
        <translation>가끔 너무 어두움</translation>
    </message>
    <message>
        <source>Often too close</source>
        <extracomment>Verdict on the past week: often the user sat too close to the screen</extracomment>
        <translation>자주 너무 가까움</translation>
    </message>
    <message>
        <source>Sometimes too close</source>
        <extracomment>Verdict on the past week: sometimes the user sat too close to the screen</extracomment>
        <translation>가끔 너무 가까움</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>지원되지 않음</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>%1 is today&apos;s date, written by the date format &quot;MMMM dd&quot; of this language</extracomment>
        <translation>오늘, %1</translation>
    </message>
    <message>
        <source>MMMM dd</source>
        <extracomment>Date format of a day of a month (Qt date format: MMMM the month&apos;s name, d or dd the day), e.g. &quot;d MMMM&quot; or &quot;M月d日&quot;</extracomment>
        <translation>M월 d일</translation>
    </message>
</context>
<context>
    <name>DefaultTheme</name>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
</context>
<context>
    <name>DetectReminderView</name>
    <message>
        <source>Too dark here, please turn on the light.</source>
        <translation>너무 어둡습니다. 조명을 켜 주세요.</translation>
    </message>
    <message>
        <source>Getting too close to the screen,please keep distance.</source>
        <translation>화면에 너무 가깝습니다. 거리를 유지하세요.</translation>
    </message>
</context>
<context>
    <name>DeviceSelectPage</name>
    <message>
        <source>All features are supported.</source>
        <translation>모든 기능이 지원됩니다.</translation>
    </message>
    <message>
        <source>Some features are not supported on this device.</source>
        <translation>이 장치에서는 일부 기능이 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Your computer&apos;s chipset supports working with one monitor only</source>
        <translation>이 컴퓨터의 칩셋은 모니터 1대만 지원합니다</translation>
    </message>
    <message>
        <source>START</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>DeviceSelectSection</name>
    <message>
        <source>Device</source>
        <extracomment>Tool tip of the button that chooses the monitor</extracomment>
        <translation>장치</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <extracomment>Label of the low-blue-light level shields on the home screen</extracomment>
        <translation>블루라이트 보호</translation>
    </message>
</context>
<context>
    <name>DeviceSupportedSection</name>
    <message>
        <source>No support under HDR Mode</source>
        <translation>HDR 모드에서는 지원되지 않음</translation>
    </message>
    <message>
        <source>Color Mode:</source>
        <extracomment>Label over the monitor&apos;s current picture mode</extracomment>
        <translation>색상 모드:</translation>
    </message>
    <message>
        <source>Light Reminder</source>
        <extracomment>Switch: remind the user when the room is too dark</extracomment>
        <translation>조도 알림</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <extracomment>Switch: remind the user when sitting too close to the screen</extracomment>
        <translation>거리 알림</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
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
        <translation>블루라이트 감소</translation>
    </message>
    <message>
        <source>Color weakness mode</source>
        <translation>색약 모드</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>서비스 약관을 읽었으며 Corvane이 위 목적으로 내 데이터를 수집하고 처리하는 데 동의합니다.</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>동의 안 함</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>동의</translation>
    </message>
</context>
<context>
    <name>EulaPage</name>
    <message>
        <source>End-User License Agreement (EULA) Software license terms</source>
        <translation>최종 사용자 사용권 계약(EULA) 소프트웨어 사용 조건</translation>
    </message>
    <message>
        <source>I have read and agree to the terms of service</source>
        <translation>서비스 약관을 읽었으며 이에 동의합니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>FeatureSuggestion</name>
    <message>
        <source>processing</source>
        <extracomment>Button: the suggested feature has been switched on and is at work</extracomment>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>지금 사용</translation>
    </message>
</context>
<context>
    <name>GdprPage</name>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>I have read the terms of service and agree to Corvane&apos;s collection and processing of my data for the above purposes.</source>
        <translation>서비스 약관을 읽었으며 Corvane이 위 목적으로 내 데이터를 수집하고 처리하는 데 동의합니다.</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>동의 안 함</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>동의</translation>
    </message>
</context>
<context>
    <name>GeneralSetting</name>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>알림음</translation>
    </message>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo 리포트</translation>
    </message>
</context>
<context>
    <name>GoalSettingPopup</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The daily goal in hours, the number drawn large before the unit, e.g. &quot;8 hrs&quot;</extracomment>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpSetting</name>
    <message>
        <source>Update is available.</source>
        <translation>업데이트가 있습니다.</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>This is the latest version.</source>
        <translation>최신 버전입니다.</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>INSTALL NOW</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>인터넷에 연결되어 있지 않습니다. 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>자동 업데이트</translation>
    </message>
    <message>
        <source>Latest check time: </source>
        <translation>마지막 확인: </translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>이용 약관</translation>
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
        <translation>장치 언어</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>Button: use the chosen language (the program restarts)</extracomment>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>LockScreenView</name>
    <message>
        <source>Your eyes deserve a well-timed rest.</source>
        <translation>눈에도 제때 휴식이 필요해요.</translation>
    </message>
    <message>
        <source>To unlock, please enter the correct answer</source>
        <translation>잠금을 해제하려면 정답을 입력하세요</translation>
    </message>
    <message>
        <source>%1 x %2 =</source>
        <translation>%1 x %2 =</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
</context>
<context>
    <name>OtaPopup</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Downloading updates now. It may take a few minutes.</source>
        <translation>업데이트를 다운로드하는 중입니다. 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Stop downloading</source>
        <translation>다운로드 중지</translation>
    </message>
    <message>
        <source>Software download failed. Do you want to try again?</source>
        <translation>다운로드에 실패했습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download of the new version?</source>
        <translation>새 버전 다운로드를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Button: go on downloading the update</extracomment>
        <translation>계속</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>Dialog title: a warning (not enough disk space for the update), not a reminder</extracomment>
        <translation>경고</translation>
    </message>
    <message>
        <source>Insufficient disk space to download update file.</source>
        <translation>업데이트 파일을 다운로드할 디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Upgrade Notification</source>
        <translation>업그레이드 알림</translation>
    </message>
    <message>
        <source>Please confirm the upgrade or cancel to continue using the current version.</source>
        <translation>업그레이드를 확인하거나 취소하여 현재 버전을 계속 사용하세요.</translation>
    </message>
    <message>
        <source>The update will result in the discontinuation of support for the following models.</source>
        <translation>업데이트하면 다음 모델은 더 이상 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Current version: v%1</source>
        <translation>현재 버전: v%1</translation>
    </message>
    <message>
        <source>Latest version: v%1</source>
        <translation>최신 버전: v%1</translation>
    </message>
</context>
<context>
    <name>PauseTimerView</name>
    <message>
        <source>Timer is paused.</source>
        <translation>타이머가 일시 정지되었습니다.</translation>
    </message>
</context>
<context>
    <name>ReminderWindow</name>
    <message>
        <source>Activated distance reminder function</source>
        <translation>거리 알림 기능이 켜졌습니다</translation>
    </message>
    <message>
        <source>Activated light reminder function</source>
        <translation>조도 알림 기능이 켜졌습니다</translation>
    </message>
    <message>
        <source>Activated %1 function</source>
        <translation>%1 기능이 켜졌습니다</translation>
    </message>
</context>
<context>
    <name>ReportFrequencyLabel</name>
    <message numerus="yes">
        <source>%n times</source>
        <extracomment>A count shown after a number in the usage report, e.g. &quot;4 times&quot;</extracomment>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportTimeLabel</name>
    <message>
        <source>hr</source>
        <extracomment>Unit after a number of hours, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>시간</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Unit after a number of minutes, e.g. &quot;01 hr 02 min&quot;; short</extracomment>
        <translation>분</translation>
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
        <translation> 시간 </translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
</context>
<context>
    <name>ScreenDistancePage</name>
    <message>
        <source>Screen Distance</source>
        <translation>화면 거리</translation>
    </message>
    <message>
        <source>Distance Reminder</source>
        <translation>거리 알림</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>화면 거리 안정도</translation>
    </message>
    <message>
        <source>Suggestion: Enable Distance Reminder</source>
        <translation>제안: 거리 알림 켜기</translation>
    </message>
    <message>
        <source>Being too close to the screen can increase the burden on your eyes, leading to visual fatigue and discomfort.</source>
        <translation>화면에 너무 가까이 있으면 눈에 부담이 되어 피로와 불편함이 생길 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ScreenTimeInfo</name>
    <message>
        <source>Goal Setting</source>
        <extracomment>Button: set the daily screen-time goal</extracomment>
        <translation>목표 설정</translation>
    </message>
    <message>
        <source>Avg</source>
        <extracomment>Chart legend: the average line; short</extracomment>
        <translation>평균</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Chart legend: the screen-time goal line; short</extracomment>
        <translation>목표</translation>
    </message>
</context>
<context>
    <name>ScreenTimePage</name>
    <message>
        <source>Screen Time</source>
        <translation>화면 사용 시간</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>지난주</translation>
    </message>
</context>
<context>
    <name>SensorReportPage</name>
    <message>
        <source>In the past seven days</source>
        <translation>지난 7일 동안</translation>
    </message>
</context>
<context>
    <name>SereloReportPage</name>
    <message>
        <source>Serelo Report</source>
        <translation>Serelo 리포트</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>화면 사용 시간</translation>
    </message>
    <message>
        <source>Blue Light Protection</source>
        <translation>블루라이트 보호</translation>
    </message>
    <message>
        <source>Achievement Rate of Breaks</source>
        <translation>휴식 달성률</translation>
    </message>
    <message>
        <source>Stability of Ambient Light</source>
        <translation>주변광 안정도</translation>
    </message>
    <message>
        <source>Stability of Screen Distance</source>
        <translation>화면 거리 안정도</translation>
    </message>
</context>
<context>
    <name>SereloSystemTrayIcon</name>
    <message>
        <source>Serelux timer is running</source>
        <translation>Serelux 타이머가 실행 중입니다</translation>
    </message>
    <message>
        <source>Countdown time</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>타이머 시작</translation>
    </message>
    <message>
        <source>Pause timer</source>
        <translation>타이머 일시 정지</translation>
    </message>
    <message>
        <source>Resume timer</source>
        <translation>타이머 재개</translation>
    </message>
    <message>
        <source>Cancel timer</source>
        <translation>타이머 취소</translation>
    </message>
    <message>
        <source>Open Serelux</source>
        <translation>Serelux 열기</translation>
    </message>
    <message>
        <source>Exit Serelux</source>
        <translation>Serelux 종료</translation>
    </message>
</context>
<context>
    <name>SereloTimerSpinBox</name>
    <message>
        <source>Last countdown</source>
        <extracomment>Shown while the final seconds before the break count down: the last, final countdown (not the previous one)</extracomment>
        <translation>마지막 카운트다운</translation>
    </message>
    <message>
        <source>The screen is locked.</source>
        <translation>화면이 잠겼습니다.</translation>
    </message>
    <message>
        <source>Break Time</source>
        <extracomment>Shown over the time left of a break</extracomment>
        <translation>휴식 시간</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SoundPage</name>
    <message>
        <source>Reminder</source>
        <extracomment>Name of the sound played with a break reminder</extracomment>
        <translation>알림</translation>
    </message>
    <message>
        <source>Countdown</source>
        <extracomment>Name of the sound played while the last seconds before a break count down</extracomment>
        <translation>카운트다운</translation>
    </message>
    <message>
        <source>Sound Notification</source>
        <translation>알림음</translation>
    </message>
</context>
<context>
    <name>SuggestionInfo</name>
    <message>
        <source>Try now</source>
        <extracomment>Button: switch the suggested feature on now</extracomment>
        <translation>지금 사용</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Dark Theme</source>
        <translation>다크 테마</translation>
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
        <translation>다크 모드</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
</context>
<context>
    <name>TimeCounterSection</name>
    <message>
        <source>Timer</source>
        <extracomment>Title of the break timer on the home screen</extracomment>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Tool tip of the button that stops the break timer</extracomment>
        <translation>정지</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tool tip: pause the running break timer</extracomment>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Tool tip: go on with the paused break timer</extracomment>
        <translation>재개</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Tool tip: start the break timer</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Break time</source>
        <extracomment>Tool tip of the button that sets how long a break lasts</extracomment>
        <translation>휴식 시간</translation>
    </message>
    <message>
        <source>Mode</source>
        <extracomment>Tool tip of the button that chooses how the timer ends: lock, break or reminder</extracomment>
        <translation>모드</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <extracomment>Timer mode: the screen locks when the countdown ends</extracomment>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Force Break</source>
        <extracomment>Timer mode: a break the user has to take, shown full screen</extracomment>
        <translation>강제 휴식</translation>
    </message>
    <message>
        <source>Break Reminder</source>
        <extracomment>Timer mode: a reminder to take a break</extracomment>
        <translation>휴식 알림</translation>
    </message>
    <message>
        <source>Repeat</source>
        <extracomment>Tool tip of the button that chooses how often the timer starts again</extracomment>
        <translation>반복</translation>
    </message>
    <message>
        <source>Repeat OFF</source>
        <extracomment>The timer does not start again</extracomment>
        <translation>반복 안 함</translation>
    </message>
    <message>
        <source>Repeat Once</source>
        <translation>1회 반복</translation>
    </message>
    <message>
        <source>Repeat Twice</source>
        <translation>2회 반복</translation>
    </message>
    <message>
        <source>Continuously</source>
        <extracomment>The timer starts again after every break, without end</extracomment>
        <translation>계속</translation>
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
        <translation>네트워크 연결 없음</translation>
    </message>
    <message>
        <source>Not connected to the Internet. Please make sure the Internet is connected and try again.</source>
        <translation>인터넷에 연결되어 있지 않습니다. 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Log ID</source>
        <translation>로그 ID</translation>
    </message>
    <message>
        <source>Please copy the log ID and send it to Corvane Customer Service. We are glad to help you.</source>
        <translation>로그 ID를 복사하여 Corvane 고객 서비스로 보내 주세요. 기꺼이 도와드리겠습니다.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
</context>
</TS>
